// The program's start-up after the application object exists: the data modules in their order, the
// user of the command line, the database-version gate and the main window. The program entry only
// registers the modules it links and calls `executa`; tests run the same start-up.
#pragma once

#include <QStringList>

#include <functional>
#include <memory>

class TDM;
class TdmLog;
class TFrmPrincipalTreska;

class Startup
{
public:
    // The command line as QCoreApplication::arguments() gives it: argument 2 the user code, 3 "COMPRAS".
    explicit Startup(QStringList argumentos);
    ~Startup();
    Startup(const Startup &) = delete;
    Startup &operator=(const Startup &) = delete;

    // Data modules of later subsystems (grid utilities, balance sheet), made after TDM and before
    // the audit log, as the start-up order has them.
    std::function<void()> criaModulosDados;

    // Runs the start-up; false, after a message, when the program must end without a main window.
    bool executa();
    QString mensagemErro() const { return m_mensagem; }

    TDM *dm() const { return m_dm.get(); }
    TFrmPrincipalTreska *janela() const { return m_janela.get(); }

private:
    // The box of a start that cannot go on: the engine's own text, when there is one, as its detail.
    bool falha(const QString &mensagem, const QString &detalhe = {});

    QStringList m_argumentos;
    QString m_mensagem;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<TdmLog> m_log;
    std::unique_ptr<TFrmPrincipalTreska> m_janela;
};
