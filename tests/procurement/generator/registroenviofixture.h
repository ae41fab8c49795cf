// The price-registration file's run killed at a step, and the start that judges what it left: the rows
// a record could reach, the waiting file and its record read and forged, a connection cut.
#pragma once

#include "registroprecofixture.h"

#include "db/query.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class RegistroEnvio : public RegistroPrecoFixture
{
public:
    RegistroEnvio();

    // The commit of the marks fails as a lost connection's would: the run cannot know its outcome.
    void geraPerdendoCommit();
    void perdeConexao();
    void altera(const QString &sql);
    // The lot's procurements unlocked as the selection's unlock leaves them: selected, marked, no lot.
    void desbloqueiaLote(int lote);
    // The waiting file: the one hidden name of the folder without ".envio".
    QString temporario() const;
    // The waiting file given other bytes, and its record the hash of them: a forgery the hash cannot tell.
    void forjaArquivo(const QByteArray &conteudo);
    QJsonObject registro() const;
    void regrava(const QJsonObject &o);
    // Every row a record could reach: the marks of the procurements, the entities' flag, the copies.
    QString linhas();
    QString lote(int numlic);
    // Every row of the generation, and how many of them are generators.
    static QList<int> todasAsLinhas(int *geradores = nullptr);
    // The generation run of every kind, as the form starts it: whether every generator ran. `aoIniciar`
    // is told of the run's start, once its checks are done.
    void geraTodos(const std::function<void()> &aoIniciar = {});
    // Ends the station's attachment from the fixture's own, as a stopping server does. A read of the
    // action under way stays open in `preso`, so that the data layer cannot quietly attach again: the
    // next statement meets the loss.
    void corta(std::unique_ptr<db::Query> &preso);
    // The marks a waiting file's record names and its copies of `conteudo`, committed as the run's
    // commit would have committed them.
    void confirmaMarcasDoRegistro(const QByteArray &conteudo);
    // The run of the next file in a process of its own, as another station's program runs it, killed
    // once its marks and its copies are in its transaction, just before its commit. The fixture's own
    // attachments are closed while it runs (an engine in process opens a file alone), and the data
    // module made again afterwards. False when the child never came to that point.
    bool geraEmOutroProcessoMortoNoCommit();
};
