#pragma once

// What a file that is no XML at all holds: bytes with no order, the same on every run, that start with
// no mark and no blank.

#include <QByteArray>

inline QByteArray BytesAleatorios(int tamanho = 4096)
{
    QByteArray bytes(tamanho, Qt::Uninitialized);
    quint32 semente = 0x2545F491u;
    for (char &b : bytes) {
        semente = semente * 1664525u + 1013904223u;
        b = char(semente >> 24);
    }
    bytes[0] = char(0x9A);
    return bytes;
}
