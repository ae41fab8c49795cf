#pragma once

// A fresh demo folder made as scripts/run makes it, and the program's configuration pointed at it.
// For test targets that define TRESKA_MKDEMO, the demo maker's path.

#include <QByteArray>
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

inline void CriaDemoFresca(const QString &pasta)
{
    QProcess mkdemo;
    mkdemo.start(QStringLiteral(TRESKA_MKDEMO), { pasta, QStringLiteral("--buffered") });
    ASSERT_TRUE(mkdemo.waitForFinished(120000));
    ASSERT_EQ(mkdemo.exitCode(), 0) << mkdemo.readAllStandardError().toStdString();
    qputenv("TRESKA_CONFIG_DIR", pasta.toUtf8());
}
