// The document builders and neighbouring forms that the monthly run and the monthly form call. The
// module that lands a builder installs it here at start-up; the form offers only what is installed.
#pragma once

#include <QString>

#include <functional>

class QWidget;
class TdmMensais;

struct ConstrutoresMensais
{
    // A builder returns true when it wrote its file; false means it stopped (after logging, or the run
    // logs for it).
    using Documento = std::function<bool(TdmMensais &dm)>;
    using DocumentoMes = std::function<bool(TdmMensais &dm, const QString &mm)>;

    std::function<bool(TdmMensais &dm, const QString &reenvio)> cadastros; // "N" normal, "S" re-send file
    Documento ContasContabeis;
    Documento contasCorrentes;
    std::function<bool(TdmMensais &dm, const QString &data)> Conciliacao; // run date "DD.MM.YYYY"
    std::function<bool(TdmMensais &dm, const QString &mm, const QString &exercicio)> FundoInvestCad;
    DocumentoMes FundoInvestMov;
    DocumentoMes RecFundoInvest;
    DocumentoMes Rentabilidade;
    DocumentoMes CadParcRPPS;
    DocumentoMes MovParcRPPS;

    // The balance roll-up of the month (month 1 to 14, kind 0 isolated or 1 joint, entity code).
    std::function<void(int mes, int tipo, const QString &entidade)> CalculaBalancete;
    // The two application-code checks of the registry checker.
    std::function<bool(const QString &grupo)> VerificaGrupoVinculo;
    std::function<bool(const QString &grupo, const QString &desdobro)> ValidaAplicacao;

    // Forms of other modules that the monthly form and run open modally.
    std::function<void(QWidget *owner)> CarregaXML;
    std::function<void(QWidget *owner)> CarregaXMLAnterior;
    std::function<void(QWidget *owner, const QString &entidade, const QString &mes)> ContaConciliacao;
    std::function<void(QWidget *owner)> Reenvio;
    std::function<void(QWidget *owner)> ReenvioEntidade;
    std::function<void(QWidget *owner)> RIRPP;
    std::function<void(QWidget *owner, int empresa)> CadDRPA;
    std::function<void(QWidget *owner, int empresa)> CadDREI;
    std::function<void(QWidget *owner, int empresa)> CadDParc;
    std::function<void(QWidget *owner, int empresa)> MovDParc;

    // The one set of the program.
    static ConstrutoresMensais &instancia();
};
