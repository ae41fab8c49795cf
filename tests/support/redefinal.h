// What reaches the application's last net, read where the program tells it: its log line under
// treska.acao. The test main fails the running test on such a line; a RedeFinal collects them instead
// while it lives, for a test of the net itself.
#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstring>

class RedeFinal
{
public:
    RedeFinal()
        : m_anterior(qInstallMessageHandler(&RedeFinal::anota))
    {
        s_descricoes.clear();
        s_coleta = true;
    }
    ~RedeFinal()
    {
        s_coleta = false;
        qInstallMessageHandler(m_anterior);
    }
    RedeFinal(const RedeFinal &) = delete;
    RedeFinal &operator=(const RedeFinal &) = delete;

    static const QStringList &descricoes() { return s_descricoes; }

    // For the test main: every line of the last net fails the running test, and goes on to Qt's output.
    static void falhaOTesteEmCadaLinha() { s_padrao = qInstallMessageHandler(&RedeFinal::anota); }

private:
    static void anota(QtMsgType tipo, const QMessageLogContext &contexto, const QString &texto)
    {
        static const QString Linha = QStringLiteral("Exceção fora de uma ação guardada:");
        const bool daRede = tipo == QtCriticalMsg && contexto.category
            && std::strcmp(contexto.category, "treska.acao") == 0 && texto.startsWith(Linha);
        if (daRede && s_coleta) {
            s_descricoes << texto.mid(Linha.size()).trimmed();
            return;
        }
        if (daRede)
            ADD_FAILURE() << "an exception left an action into Qt and reached the last net: " << texto.toStdString();
        if (s_padrao)
            s_padrao(tipo, contexto, texto);
    }

    QtMessageHandler m_anterior;
    static inline QStringList s_descricoes;
    static inline bool s_coleta = false;
    static inline QtMessageHandler s_padrao = nullptr;
};
