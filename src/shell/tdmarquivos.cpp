// TDM: data sets kept as files, stored copies of procurement files, signature blocks and publishing.
#include "shell/tdm.h"

#include "db/error.h"
#include "db/query.h"
#include "report/report.h"
#include "report/reportdatasource.h"
#include "shell/camposassinatura.h"
#include "shell/configuracao.h"
#include "shell/datasetxml.h"
#include "shell/dialogservice.h"
#include "shell/tcadcli.h"
#include "shell/trataerrobanco.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>

// Keeps whole data sets and files as rows of the main database and publishes PDFs to the portal
// table. XML data sets share one key rule, and any read of them first brings in a local file that
// has no stored row yet. Stored file copies move in stages: pending rows gather in CdsArqTreska,
// each then claims a key in a committed empty row, and the caller's transaction fills that row.
// Claimed keys stay in m_codigosReservados so that rows left empty by a rollback can be deleted
// once no transaction is open. Publishing asks the user first, then replaces the earlier
// publication in one transaction.
QString TDM::chaveXML(const QString &arquivo) const
{
    QString nome = arquivo.trimmed();
    // Outside Windows QFileInfo does not take a backslash as a separator, so without this the
    // folder would stay in the key. For example "C:\dados\notas.xml" becomes "NOTAS.XML", the same
    // key as "notas.xml" alone.
    nome.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QFileInfo(nome).fileName().toUpper();
}

// Does its work without a result: an empty name, a file that is missing or cannot be opened, and a
// key already stored all end quietly, and the caller then queries the table itself. Database
// errors do reach the caller.
void TDM::importaArquivoLocal(const QString &arquivo)
{
    QString caminho = arquivo.trimmed();
    caminho.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (caminho.isEmpty())
        return;
    // Only the lookup on disk uses the folder; the key below is made from the argument as given,
    // and the folder would be cut from it anyway.
    if (QDir::isRelativePath(caminho))
        caminho = ::DiretorioSistema(QStringLiteral("D")) + caminho;
    QFile local(caminho);
    if (!local.exists() || !local.open(QIODevice::ReadOnly))
        return;
    const QString chave = chaveXML(arquivo);
    // The count and the insert share this transaction. When the row exists the method leaves
    // without a commit, having written nothing.
    db::Transaction t(Conexao);
    db::Query existe(Conexao, QStringLiteral("SELECT COUNT(*) FROM XMLFORFILES WHERE ARQUIVO = :ARQUIVO"));
    existe.bind(QStringLiteral("ARQUIVO"), chave);
    existe.open();
    if (existe.field(0).asInt() > 0)
        return;
    existe.close();
    db::Query insere(Conexao,
        QStringLiteral("INSERT INTO XMLFORFILES (ARQUIVO, CONTEUDO, DATA) "
                       "VALUES (:ARQUIVO, :CONTEUDO, CURRENT_TIMESTAMP)"));
    insere.bind(QStringLiteral("ARQUIVO"), chave);
    insere.bind(QStringLiteral("CONTEUDO"), local.readAll());
    insere.exec();
    t.commit();
}

// Can write as well as read: a local file not stored yet is imported first, so it counts as
// existing and has its row from then on.
bool TDM::XML_DB_EXISTE(const QString &arquivo)
{
    importaArquivoLocal(arquivo);
    db::Query q(Conexao, QStringLiteral("SELECT COUNT(*) FROM XMLFORFILES WHERE ARQUIVO = :ARQUIVO"));
    q.bind(QStringLiteral("ARQUIVO"), chaveXML(arquivo));
    q.open();
    return q.field(0).asInt() > 0;
}

bool TDM::LOAD_XML_DB(db::DataSet &cds, const QString &arquivo)
{
    importaArquivoLocal(arquivo);
    // The query lives in the inner block only, so it is gone before the data set is rebuilt from
    // the bytes.
    QByteArray conteudo;
    {
        db::Query q(Conexao, QStringLiteral("SELECT CONTEUDO FROM XMLFORFILES WHERE ARQUIVO = :ARQUIVO"));
        q.bind(QStringLiteral("ARQUIVO"), chaveXML(arquivo));
        q.open();
        // A missing row is told apart from a row with empty content: only the missing row gives
        // the empty data set and false. The fields must be declared before the call, since
        // createDataSet has nothing else here to build from.
        if (q.eof()) {
            cds.close();
            cds.createDataSet();
            return false;
        }
        conteudo = q.field(0).asBytes();
    }
    CarregaDataSetXML(cds, conteudo);
    return true;
}

// Replaces the whole stored content, not single records. It does not look for a local file, and
// once the row exists importaArquivoLocal leaves it alone.
void TDM::SAVE_XML_DB(db::DataSet &cds, const QString &arquivo)
{
    // The log is merged only once the copy is committed: a failed store keeps the changes pending.
    const QByteArray conteudo = SalvaDataSetXML(cds);
    const QString chave = chaveXML(arquivo);
    db::Transaction t(Conexao);
    db::Query altera(Conexao,
        QStringLiteral("UPDATE XMLFORFILES SET CONTEUDO = :CONTEUDO, DATA = CURRENT_TIMESTAMP "
                       "WHERE ARQUIVO = :ARQUIVO"));
    altera.bind(QStringLiteral("CONTEUDO"), conteudo);
    altera.bind(QStringLiteral("ARQUIVO"), chave);
    altera.exec();
    // No row updated means that the key is new, so the first save inserts it, within the same
    // transaction as the attempted update.
    if (altera.numRowsAffected() == 0) {
        db::Query insere(Conexao,
            QStringLiteral("INSERT INTO XMLFORFILES (ARQUIVO, CONTEUDO, DATA) "
                           "VALUES (:ARQUIVO, :CONTEUDO, CURRENT_TIMESTAMP)"));
        insere.bind(QStringLiteral("ARQUIVO"), chave);
        insere.bind(QStringLiteral("CONTEUDO"), conteudo);
        insere.exec();
    }
    t.commit();
    cds.mergeChangeLog();
}

bool TDM::VerificaAssinatura(int empresa)
{
    CdsAssinatura.close();
    // The fields are declared anew on each call, so that the data set has its columns even when
    // nothing is stored and LOAD_XML_DB returns false. That result is not needed here: both cases
    // go on to the filter, and an empty data set leads to the question.
    CdsAssinatura.clearFields();
    for (const db::FieldDef &def : CamposAssinatura())
        CdsAssinatura.addField(def);
    LOAD_XML_DB(CdsAssinatura, ArquivoAssinatura());
    // The entity is captured by value because the filter stays on the data set after this method
    // returns; the caller then sees that entity's blocks only. A row with a null EMPRESA belongs
    // to no entity, not even to 0.
    CdsAssinatura.setFilter([empresa](const db::Record &r) {
        return !r.field(QStringLiteral("EMPRESA")).isNull()
            && r.field(QStringLiteral("EMPRESA")).asInt() == empresa;
    });
    CdsAssinatura.setFiltered(true);
    CdsAssinatura.first();
    if (!CdsAssinatura.isEmpty())
        return true;
    const int resposta
        = PerguntaDlg(QStringLiteral("As assinaturas dos relatórios desta entidade não estão definidas.\r"
                                     "Deseja defini-las agora?"),
            Dlg::Confirmation, Dlg::Yes | Dlg::No, Dlg::No);
    // Only Yes gives false, which sends the caller to the signature dialog. With No, the default,
    // the caller goes on without signatures.
    return resposta != Dlg::ResultYes;
}

namespace {

// The claim of a stored copy's key: the highest CODIGO + 1, taken by an empty row committed in an
// autonomous transaction of its own with the server's date and time of the claim in DATA and HORA
// (the table's only time columns: the copy's send date and time replace them). The copy is written
// into that row in the run's transaction, so a new key is never one that another station's open
// transaction holds: neither station waits for the other. The same statement locks the row in the
// run's transaction, so that from then on a start anywhere sees it held; a run rolled back or killed
// leaves its rows empty.
const QString ReservaCodigoArquivo = QStringLiteral(
    "EXECUTE BLOCK RETURNS (CODIGO INTEGER) AS DECLARE AGORA TIMESTAMP; BEGIN AGORA = CURRENT_TIMESTAMP; "
    "IN AUTONOMOUS TRANSACTION DO BEGIN "
    "CODIGO = (SELECT COALESCE(MAX(CODIGO), 0) + 1 FROM TRESKA4_ARQUIVOS); "
    "INSERT INTO TRESKA4_ARQUIVOS (CODIGO, DATA, HORA) VALUES (:CODIGO, CAST(:AGORA AS DATE), CAST(:AGORA AS TIME)); "
    "END "
    "SELECT CODIGO FROM TRESKA4_ARQUIVOS WHERE CODIGO = :CODIGO WITH LOCK INTO :CODIGO; "
    "SUSPEND; END");

// A claimed row that no copy was written into: no copy has it, nor anyone who reads the copies.
const QString ReservaVazia = QStringLiteral("TABELA IS NULL AND CHAVE IS NULL AND ARQUIVO IS NULL");

// The empty claims old enough and held by no transaction (a change of theirs would conflict), in one
// statement; a claim of an earlier version of the program, which stamped none, is stamped now.
const QString RemoveReservas
    = QStringLiteral(
        "EXECUTE BLOCK RETURNS (REMOVIDAS INTEGER) AS DECLARE C INTEGER; DECLARE D DATE; DECLARE H TIME; "
        "DECLARE AGORA TIMESTAMP; BEGIN AGORA = CURRENT_TIMESTAMP; REMOVIDAS = 0; "
        "FOR SELECT CODIGO, DATA, HORA FROM TRESKA4_ARQUIVOS WHERE %1 INTO :C, :D, :H DO BEGIN "
        "IF (D IS NULL OR H IS NULL) THEN "
        "UPDATE TRESKA4_ARQUIVOS SET DATA = CAST(:AGORA AS DATE), HORA = CAST(:AGORA AS TIME) WHERE CODIGO = :C AND %1; "
        "ELSE IF (D + H <= DATEADD(-%2 SECOND TO AGORA)) THEN BEGIN "
        "DELETE FROM TRESKA4_ARQUIVOS WHERE CODIGO = :C AND %1; "
        "REMOVIDAS = REMOVIDAS + ROW_COUNT; END "
        "WHEN GDSCODE LOCK_CONFLICT, GDSCODE UPDATE_CONFLICT, GDSCODE DEADLOCK DO BEGIN END "
        "END SUSPEND; END")
          .arg(ReservaVazia)
          .arg(TDM::IdadeReservaAbandonada);

// Two claims at the same instant take the same key; the later one then claims again above it.
constexpr int TentativasReserva = 100;

} // namespace

// Runs the claim until it gets a key. With 41 as the highest code, two stations may both try 42;
// the one refused by the unique key tries again and takes 43. Other errors pass at once, and so
// does the failure of the last attempt allowed by TentativasReserva.
int TDM::reservaCodigoArquivo()
{
    for (int tentativa = 1;; ++tentativa) {
        try {
            db::Query q(Conexao, ReservaCodigoArquivo);
            q.open();
            const int codigo = q.field(0).asInt();
            // The claim is already committed by its autonomous transaction, so a rollback of the
            // caller does not undo it. The key is noted before anything is written into the row,
            // and stays noted even when the copy succeeds; the later cleanup deletes only rows
            // that are still empty.
            m_codigosReservados << codigo;
            return codigo;
        } catch (const db::Error &e) {
            if (tentativa >= TentativasReserva || !(e.isUniqueViolation() || e.isDeadlock()))
                throw;
        }
    }
}

// Claimed rows still empty once no transaction is open are those of copies rolled back: they go, in
// one statement by this module's own keys, which no other station's transaction ever holds.
void TDM::descartaReservasVazias()
{
    // Inside an open transaction a claimed row may still be filled, or be filled but not
    // committed, so the keys wait in the list for a later call.
    if (m_codigosReservados.isEmpty() || Conexao.inTransaction() || !Conexao.isOpen())
        return;
    try {
        while (!m_codigosReservados.isEmpty()) {
            // At most 500 keys go into one statement, which bounds the IN list: 1200 keys take
            // three rounds of 500, 500 and 200.
            const QList<int> codigos
                = m_codigosReservados.first(std::min<qsizetype>(m_codigosReservados.size(), 500));
            QStringList marcadores;
            for (qsizetype i = 0; i < codigos.size(); ++i)
                marcadores << QStringLiteral(":C%1").arg(i);
            // The test for an empty row is what spares the copies that were stored, because their
            // keys are in the list too.
            db::Query q(Conexao,
                QStringLiteral("DELETE FROM TRESKA4_ARQUIVOS WHERE CODIGO IN (%1) AND %2")
                    .arg(marcadores.join(QStringLiteral(", ")), ReservaVazia));
            for (qsizetype i = 0; i < codigos.size(); ++i)
                q.bind(QStringLiteral("C%1").arg(i), codigos[i]);
            q.exec();
            // Keys leave the list only after their statement succeeded; after an error this batch
            // and the following ones remain for the next call.
            m_codigosReservados.remove(0, codigos.size());
        }
    } catch (const db::Error &e) {
        // An empty row is no copy anyone reads: the next store tries again; the log keeps why.
        RegistraErroBanco(e);
    } catch (const std::exception &e) {
        qWarning() << "linhas reservadas vazias de TRESKA4_ARQUIVOS não removidas:" << e.what();
    }
}

int TDM::RemoveReservasAbandonadas() noexcept
{
    // The inner handlers log and may try to recover the connection, which can itself throw. The
    // outer catch takes that, since an exception leaving a noexcept method would end the program.
    try {
        try {
            // The method needs a transaction of its own for the no-wait mode, so it does nothing
            // while another one is open on this connection.
            if (!Conexao.isOpen() || Conexao.inTransaction())
                return 0;
            // A row another transaction holds is left at once, never waited for.
            db::Transaction t(Conexao, db::Connection::NoWait);
            int removidas = 0;
            {
                // The block walks the empty claims and skips a row whose change conflicts, going
                // on with the next one. With the limit of 5 seconds, a claim stamped 10:00:00
                // stays at 10:00:03 and goes at 10:00:06, if no transaction holds it. Stamping a
                // claim that has no time does not add to the count.
                db::Query q(Conexao, RemoveReservas);
                q.open();
                removidas = q.field(0).asInt();
            }
            t.commit();
            // The count is returned only after the commit; if the commit fails, the result is 0.
            return removidas;
        } catch (const db::Error &e) {
            // They stay for the next start; the log keeps why.
            RegistraErroBanco(e);
            if (e.isConnectionLost())
                RecuperaDoErroBanco(e);
        } catch (const std::exception &e) {
            qWarning() << "linhas reservadas abandonadas de TRESKA4_ARQUIVOS não removidas:" << e.what();
        }
    } catch (...) {
        qWarning() << "linhas reservadas abandonadas de TRESKA4_ARQUIVOS não removidas: exceção desconhecida";
    }
    return 0;
}

// Called while the caller's transaction is open, it closes the data set but keeps the claimed
// keys; a later close or open, after the transaction has ended, removes the rows that stayed
// empty.
void TDM::FechaArqTreska()
{
    CdsArqTreska.close();
    descartaReservasVazias();
}

void TDM::AbreArqTreska()
{
    descartaReservasVazias();
    CdsArqTreska.close();
    // Claims start at 1 on an empty table, so -1 selects no stored copy: the query serves to bring
    // the columns, without loading any file content.
    CdsArqTreska.setCommandText(QStringLiteral("select * from TRESKA4_ARQUIVOS where codigo = -1"));
    CdsArqTreska.setKeyFields({ QStringLiteral("CODIGO") });
    CdsArqTreska.open();
}

// Only queues the copy in memory; nothing reaches the database until one of the storing methods
// runs. Several calls gather several rows, which later all receive the same file.
void TDM::AdicionaArqTreska(
    const QString &tabela, const QString &chave, const QString &chave2, const QString &chave3)
{
    if (!CdsArqTreska.isActive())
        AbreArqTreska();
    CdsArqTreska.append();
    // The value -1 marks a row without a key. Storing claims a key for inserted rows whose CODIGO
    // is not above 0, so pending rows may share this value.
    CdsArqTreska.setValue(QStringLiteral("CODIGO"), -1);
    CdsArqTreska.setValue(QStringLiteral("TABELA"), tabela);
    CdsArqTreska.setValue(QStringLiteral("CHAVE"), chave);
    CdsArqTreska.setValue(QStringLiteral("CHAVE2"), chave2);
    CdsArqTreska.setValue(QStringLiteral("CHAVE3"), chave3);
    CdsArqTreska.setValue(QStringLiteral("USUARIO"), UsuarioNome.left(30));
    CdsArqTreska.post();
}

// Reads the file before touching the pending rows, so a file that cannot be opened leaves them as
// they were.
int TDM::GravaArqTreska(const QString &arquivo, const QDate &data, const QTime &hora)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Não foi possível ler o arquivo %1: %2")
                                     .arg(arquivo, f.errorString())
                                     .toStdString());
    return GravaArqTreska(f.readAll(), data, hora);
}

int TDM::GravaArqTreska(const QByteArray &bytes, const QDate &data, const QTime &hora)
{
    // The loop changes only DATA, HORA and ARQUIVO. None of them is in this index, so a posted row
    // keeps its place and the walk neither skips nor repeats rows.
    CdsArqTreska.setIndexFieldNames(QStringLiteral("TABELA;CHAVE"));
    for (CdsArqTreska.first(); !CdsArqTreska.eof(); CdsArqTreska.next()) {
        CdsArqTreska.edit();
        CdsArqTreska.setValue(QStringLiteral("DATA"), data);
        CdsArqTreska.setValue(QStringLiteral("HORA"), hora);
        CdsArqTreska.setValue(QStringLiteral("ARQUIVO"), bytes);
        CdsArqTreska.post();
    }
    int falhas = 0;
    if (CdsArqTreska.changeCount() > 0) {
        // A new copy is written into the row of the key it claims, in the caller's transaction.
        CdsArqTreska.beforeUpdateRecord = [this](db::UpdateRow &row) {
            if (row.kind() != db::UpdateKind::Insert || row.field(QStringLiteral("CODIGO")).asInt() > 0)
                return;
            const int codigo = reservaCodigoArquivo();
            // The row already exists as the empty claim, hence an UPDATE and not an INSERT. The
            // copy's date and time replace the claim's stamp, and a row with its TABELA set no
            // longer counts as an empty claim.
            db::Query q(Conexao,
                QStringLiteral(
                    "UPDATE TRESKA4_ARQUIVOS SET TABELA = :TABELA, CHAVE = :CHAVE, CHAVE2 = :CHAVE2, "
                    "CHAVE3 = :CHAVE3, USUARIO = :USUARIO, DATA = :DATA, HORA = :HORA, ARQUIVO = :ARQUIVO "
                    "WHERE CODIGO = :CODIGO"));
            for (const QString &coluna : { QStringLiteral("TABELA"), QStringLiteral("CHAVE"),
                     QStringLiteral("CHAVE2"), QStringLiteral("CHAVE3"), QStringLiteral("USUARIO"),
                     QStringLiteral("DATA"), QStringLiteral("HORA"), QStringLiteral("ARQUIVO") })
                q.bind(coluna, row.value(coluna));
            q.bind(QStringLiteral("CODIGO"), codigo);
            q.exec();
            // Anything but one row means that the claimed row is gone. Without this check the copy
            // would be lost while the run still counted as a success.
            if (q.numRowsAffected() != 1)
                throw db::Error(db::Error::Kind::RowChanged,
                    QStringLiteral("A cópia do arquivo não encontrou a linha %1 reservada para ela")
                        .arg(codigo));
            // The row in memory gets its real key, and skip keeps the data set from sending its
            // own INSERT, which would collide with the row just filled.
            row.setValue(QStringLiteral("CODIGO"), codigo);
            row.skip();
        };
        // Takes the handler off when the block ends, also by an exception, so that later updates
        // of this data set do not claim keys.
        struct Restaura
        {
            ClientDataSet &cds;
            ~Restaura() { cds.beforeUpdateRecord = nullptr; }
        } restaura{CdsArqTreska};
        falhas = CdsArqTreska.applyUpdates(-1);
    }
    return falhas;
}

// Uses a transaction that is already open instead of beginning one, and ends it either way: work
// the caller has pending there is committed or undone with the copies. One failed row undoes them
// all. An exception leaves the transaction open for TRESKA4_CARREGA_ARQ to roll back.
void TDM::carregaArqTreska(const QString &arquivo, const QDate &data, const QTime &hora)
{
    if (!Conexao.inTransaction())
        Conexao.begin();
    if (GravaArqTreska(arquivo, data, hora) == 0)
        Conexao.commit();
    else
        Conexao.rollback();
}

void TDM::TRESKA4_CARREGA_ARQ(const QString &arquivo, const QDate &data, const QTime &hora)
{
    // A closed data set means that no copy was queued, so there is nothing to store and the file
    // is not even opened.
    if (!CdsArqTreska.isActive())
        return;
    // The rollback comes before the message, so no row stays locked while the dialog waits for the
    // user.
    const auto falhou = [this](const QString &detalhe) {
        CdsArqTreska.beforeUpdateRecord = nullptr;
        try {
            if (Conexao.inTransaction())
                Conexao.rollback();
        } catch (const std::exception &) {
            // A rollback that fails on a lost connection adds nothing to the message below.
        }
        MensagemDlg(QStringLiteral("Erro ao Gravar Log dos Arquivos !!!") + QLatin1Char('\r') + detalhe,
            Dlg::Error, Dlg::Ok);
    };
    try {
        carregaArqTreska(arquivo, data, hora);
    } catch (const db::Error &e) {
        falhou(TextoErroUsuario(e));
    } catch (const std::exception &e) {
        falhou(TextoErroUsuario(e));
    }
    // Must come after the commit or rollback: with the transaction still open, the rows claimed by
    // a failed run could not be removed here.
    FechaArqTreska();
}

// The same storing for callers that pass the arguments in the opposite order; the distinct types
// select the overload.
void TDM::TRESKA4_CARREGA_ARQ(const QTime &hora, const QDate &data, const QString &arquivo)
{
    TRESKA4_CARREGA_ARQ(arquivo, data, hora);
}

// Only "S" allows publishing, in upper or lower case; any other value, or an empty one, refuses
// it.
bool TDM::PublicacaoPortalPermitida()
{
    return RETORNA_PARAMETRO(QStringLiteral("TRESKA"), QStringLiteral("PUBLICA_PORTAL"))
               .compare(QLatin1String("S"), Qt::CaseInsensitive)
        == 0;
}

void TDM::publica(const QString &grupo, const QString &empresa, const QString &sigla, const QString &subgrupo,
    const QString &titulo, const QString &periodo, const QByteArray &pdf)
{
    // A blank entity stands for the one in CADCLI, which is how SALVA_WEB_TCE calls this. Spaces
    // around a number are dropped, so " 12 " gives 12.
    const int entidade = empresa.trimmed().isEmpty() ? CADCLI->FEmpresa : empresa.trimmed().toInt();
    // The delete and the insert bind the same map, so both name the same publication. The title is
    // not part of it: a new title alone does not make a second publication.
    QVariantMap chave { { QStringLiteral("EMPRESA"), entidade }, { QStringLiteral("GRUPO"), grupo },
        { QStringLiteral("SIGLA"), sigla }, { QStringLiteral("SUBGRUPO"), subgrupo },
        { QStringLiteral("PERIODO"), periodo } };
    // With both statements in one transaction, a failed insert leaves the earlier publication in
    // place.
    db::Transaction t(Conexao);
    db::Query remove(Conexao,
        QStringLiteral("DELETE FROM PORTAL_PUBLICACAO WHERE EMPRESA = :EMPRESA AND GRUPO = :GRUPO "
                       "AND SIGLA = :SIGLA AND SUBGRUPO = :SUBGRUPO AND PERIODO = :PERIODO"));
    remove.bindAll(chave);
    remove.exec();
    db::Query insere(Conexao,
        QStringLiteral("INSERT INTO PORTAL_PUBLICACAO (CODIGO, EMPRESA, GRUPO, SIGLA, SUBGRUPO, "
                       "TITULO, PERIODO, ARQUIVO, USUARIO) VALUES (0, :EMPRESA, :GRUPO, :SIGLA, "
                       ":SUBGRUPO, :TITULO, :PERIODO, :ARQUIVO, :USUARIO)"));
    insere.bindAll(chave);
    insere.bind(QStringLiteral("TITULO"), titulo);
    insere.bind(QStringLiteral("ARQUIVO"), pdf);
    insere.bind(QStringLiteral("USUARIO"), UsuarioNome.left(30));
    insere.exec();
    t.commit();
}

namespace {

bool perguntaPublicar(const QString &texto)
{
    DialogRequest pedido;
    pedido.caption = QStringLiteral("PUBLICAR WEB ?");
    pedido.text = texto;
    pedido.type = Dlg::Confirmation;
    pedido.buttons = Dlg::Yes | Dlg::No;
    // No is the default button, so publishing takes a deliberate Yes.
    pedido.defaultButton = Dlg::No;
    return DialogService::show(pedido) == Dlg::ResultYes;
}

} // namespace

void TDM::SALVA_WEB(const QString &empresa, const QString &sigla, const QString &subgrupo,
    const QString &titulo, const QString &periodo, const Report &relatorio)
{
    // The parameter is tested first, so where publishing is off the user is never asked.
    if (!PublicacaoPortalPermitida()
        || !perguntaPublicar(
            QStringLiteral("Deseja publicar ou republicar esse relatório no Portal da Transparência?")))
        return;
    // The folder and the PDF in it are removed when this object goes, also when an exception is
    // thrown. The file object below is declared later and so is destroyed first, which closes the
    // PDF before the removal.
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("relatorio.pdf"));
    QString erro;
    if (!pasta.isValid() || !relatorio.exportPdf(pdf, &erro))
        throw std::runtime_error(
            QStringLiteral("Não foi possível gerar o PDF para o portal: %1").arg(erro).toStdString());
    QFile f(pdf);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Não foi possível ler o PDF para o portal: %1")
                                     .arg(f.errorString())
                                     .toStdString());
    // The whole PDF is read into memory here, so publica does not depend on the temporary file.
    // This path has a fixed group, while SALVA_WEB_TCE takes it from its caller.
    publica(QStringLiteral("PRESTACAO"), empresa, sigla, subgrupo, titulo, periodo, f.readAll());
}

// Publishes a file that already exists instead of exporting a report. The file is opened only
// after a Yes, so one that cannot be read raises no error when the user declines.
void TDM::SALVA_WEB_TCE(const QString &grupo, const QString &sigla, const QString &titulo,
    const QString &periodo, const QString &arquivo)
{
    if (!PublicacaoPortalPermitida()
        || !perguntaPublicar(
            QStringLiteral("Deseja publicar ou republicar esse relatório no Portal da Transparência "
                           "também no menu Prestação de Contas?")))
        return;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Não foi possível ler o arquivo %1: %2")
                                     .arg(arquivo, f.errorString())
                                     .toStdString());
    publica(grupo, QString(), sigla, QString(), titulo, periodo, f.readAll());
}

std::unique_ptr<TableDataSource> TDM::ppCliente()
{
    // The entity row is loaded on demand, so a report can ask for its header before any other code
    // has opened it.
    if (!CADCLI->aberto())
        CADCLI->Abre();
    auto dados = std::make_unique<TableDataSource>(
        QStringList { QStringLiteral("CLNT1"), QStringLiteral("CGC"), QStringLiteral("ENDERE") });
    // The values go by position and must keep the order of the column names above: CLNT1 is the
    // name, CGC the CNPJ and ENDERE the address.
    dados->addRow({ CADCLI->FNome, CADCLI->FCNPJ, CADCLI->FEndereco });
    return dados;
}

QByteArray TDM::ppLogo()
{
    // With several logos stored, the one with the lowest CODIGO is used.
    db::Query q(Conexao, QStringLiteral("SELECT FIRST 1 LOGO FROM LOGO ORDER BY CODIGO"));
    q.open();
    return q.eof() ? QByteArray() : q.field(0).asBytes();
}
