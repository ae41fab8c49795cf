/*
 * Fills a fresh pair of databases with a reproducible year of accounts, suppliers, bank accounts,
 * contracts and journal pairs, and prepares the configuration that a run over them needs.
 * geraExercicio loads the schemas, then the tables, with the journal last, because diario draws
 * from the code lists that the earlier steps return. exercicio wraps it with kept copies, since a
 * run changes its database. configuraSaida, preparaMensal and configuracaoBanco point a run at the
 * same folder; they repeat the file names, entity and year written here, so these must change
 * together.
 */
#include "exerciciogerado.h"
#include "harness.h"

#include "db/money.h"
#include "db/query.h"
#include "db/script.h"
#include "monthly/generator/tdmmensais.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace bench {

namespace {

// The name is the bare script name: "shell" becomes shell.sql in the schema folder fixed at build
// time.
void esquema(db::Connection &c, const char *nome)
{
    db::Script::runFile(c, QStringLiteral(TRESKA_SCHEMA_DIR "/") + QLatin1String(nome) + QStringLiteral(".sql"));
}

// 8 + 24 + 72 + 288 + 1 152 summary accounts and 3 456 posting accounts.
QStringList plano(db::Connection &c)
{
    // Collects the sixth-level codes alone, since the journal posts only to those.
    QStringList analiticas;
    db::Transaction t(c);
    db::Query q(c, QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, N1, N2, N3, N4, N5, N6, TIPO, IDENTIFICADOR_SUP_FINAN, "
                                  "D_C, TITCO) VALUES (:B, :N1, :N2, :N3, :N4, :N5, :N6, :T, :I, :DC, :B)"));
    // The first three levels take one digit and the last three take two, padded with zeros, so a
    // code has nine digits: (8, 1, 2, 3, 4, 1) gives 812030401. A level not yet reached stays at
    // zero, which keeps a summary code distinct from those below it.
    const auto conta = [](int a, int b, int cc, int d, int e, int f) {
        return QStringLiteral("%1%2%3%4%5%6").arg(a).arg(b).arg(cc).arg(d, 2, 10, QLatin1Char('0')).arg(e, 2, 10, QLatin1Char('0')).arg(f, 2, 10, QLatin1Char('0'));
    };
    // Counts the rows inserted so far, summary accounts included; it only serves to vary the
    // identifier below.
    int n = 0;
    // The list holds the codes from the first level down to the account itself, so its last entry
    // is the row's own code, also used as its title. Levels past the end of the list are bound as
    // NULL, which also clears what the previous row left in the reused query.
    const auto insere = [&](const QStringList &niveis, bool analitica) {
        q.bind(QStringLiteral("B"), niveis.last());
        for (int k = 0; k < 6; ++k)
            q.bind(QStringLiteral("N%1").arg(k + 1), k < niveis.size() ? QVariant(niveis[k]) : QVariant());
        q.bind(QStringLiteral("T"), analitica ? QStringLiteral("A") : QStringLiteral("S"));
        // The three posting accounts under one fifth-level account have consecutive counts, so
        // exactly one of them gets P. The first three have n = 5, 6 and 7: F, P, F.
        q.bind(QStringLiteral("I"), analitica ? QVariant(n % 3 == 0 ? QStringLiteral("P") : QStringLiteral("F")) : QVariant());
        // The nature follows the first digit for the whole branch: 1 and 3 are debit, the other
        // classes credit.
        q.bind(QStringLiteral("DC"), niveis.first().startsWith(QLatin1Char('1')) || niveis.first().startsWith(QLatin1Char('3'))
                ? QStringLiteral("D") : QStringLiteral("C"));
        q.exec();
        ++n;
    };
    for (int a = 1; a <= 8; ++a) {
        const QString l1 = conta(a, 0, 0, 0, 0, 0);
        insere({l1}, false);
        for (int b = 1; b <= 3; ++b) {
            const QString l2 = conta(a, b, 0, 0, 0, 0);
            insere({l1, l2}, false);
            for (int cc = 1; cc <= 3; ++cc) {
                const QString l3 = conta(a, b, cc, 0, 0, 0);
                insere({l1, l2, l3}, false);
                for (int d = 1; d <= 4; ++d) {
                    const QString l4 = conta(a, b, cc, d, 0, 0);
                    insere({l1, l2, l3, l4}, false);
                    for (int e = 1; e <= 4; ++e) {
                        const QString l5 = conta(a, b, cc, d, e, 0);
                        insere({l1, l2, l3, l4, l5}, false);
                        for (int f = 1; f <= 3; ++f) {
                            const QString l6 = conta(a, b, cc, d, e, f);
                            insere({l1, l2, l3, l4, l5, l6}, true);
                            analiticas << l6;
                        }
                    }
                }
            }
        }
    }
    t.commit();
    return analiticas;
}

// A CNPJ with its check digits, from a number of eight digits.
QString cnpj(int base)
{
    // Twelve digits to begin with: the padded base and the branch 0001. A base above 99 999 999
    // would be longer and shift every cut in the formatted result.
    QString d = QStringLiteral("%1").arg(base, 8, 10, QLatin1Char('0')) + QStringLiteral("0001");
    // Each pass appends one check digit, and the second pass includes the first one in its sum.
    // That is why it starts at weight 6: with 13 digits the weights must still end at 2.
    for (const int pesoInicial : {5, 6}) {
        int soma = 0;
        int peso = pesoInicial;
        for (const QChar ch : d) {
            soma += ch.digitValue() * peso;
            // The weights fall to 2 and start again at 9. For base 10000007 the first sum is 5 +
            // 42 + 2 = 49, remainder 5, digit 6; the second is 6 + 49 + 3 + 12 = 70, remainder 4,
            // digit 7, giving 10.000.007/0001-67.
            peso = peso == 2 ? 9 : peso - 1;
        }
        const int resto = soma % 11;
        d += QChar(u'0' + (resto < 2 ? 0 : 11 - resto));
    }
    return d.left(2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.mid(12);
}

// Supplier codes run from 1 to n without gaps; contratos and diario compute codes in that range
// instead of reading them back.
void fornecedores(db::Connection &c, int n)
{
    db::Transaction t(c);
    db::Query q(c, QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, INSMF, ENDER, NUMERO, BAIRRO, CEPCI, UF, CEP) "
                                  "VALUES (:C, :N, :I, 'RUA SAO BENTO', '10', 'CENTRO', 'SAO PAULO', 'SP', '01010-000')"));
    for (int i = 1; i <= n; ++i) {
        q.bind(QStringLiteral("C"), i);
        q.bind(QStringLiteral("N"), QStringLiteral("FORNECEDOR %1 LTDA").arg(i));
        q.bind(QStringLiteral("I"), cnpj(10'000'000 + i * 7));
        q.exec();
    }
    t.commit();
}

// Returns the account numbers in the order inserted. diario treats that order as the order of
// opening: early days draw from the front of the list only.
QStringList contasBancarias(db::Connection &c, int n)
{
    QStringList contas;
    db::Transaction t(c);
    c.exec(QStringLiteral("INSERT INTO BANCOS (BANCO, NOME) VALUES ('001', 'BANCO DO BRASIL')"));
    c.exec(QStringLiteral("INSERT INTO AGENCIA (AGENCIA, NOMEAGENCIA, DVAGENCIA) VALUES ('01234', 'AGENCIA CENTRO', '5')"));
    db::Query q(c, QStringLiteral("INSERT INTO DESCON (EMPRESA, CONTA, BANCO, AGENCIA, RECUR, BALCO) "
                                  "VALUES (1, :C, '001', '01234', :R, '31140100')"));
    for (int i = 1; i <= n; ++i) {
        // The digit after the dash is just the last digit of i, so account 12 is 10012-2.
        contas << QStringLiteral("%1-%2").arg(10'000 + i).arg(i % 10);
        q.bind(QStringLiteral("C"), contas.last());
        q.bind(QStringLiteral("R"), QStringLiteral("CONTA MOVIMENTO %1").arg(i));
        q.exec();
    }
    t.commit();
    return contas;
}

// Returns the codes in order of signing, which diario depends on when it picks contracts already
// signed. The supplier count must be above zero, as it is a divisor below.
QStringList contratos(db::Connection &c, int n, int fornecedores)
{
    QStringList codigos;
    db::Transaction t(c);
    db::Query q(c, QStringLiteral("INSERT INTO CONTRATOS (CODIGO, EMPRESA, ANO, TIPOCO, CODIF, OBJETO, DTASSI, VIGENF, VALCON, "
                                  "MODALI, PROCLIC) VALUES (:C, 1, '2024', '2', :F, :O, :D, '2025-12-31', 1000, "
                                  "'Pregão Eletrônico', :P)"));
    for (int i = 1; i <= n; ++i) {
        codigos << QStringLiteral("%1/24").arg(i, 4, 10, QLatin1Char('0'));
        q.bind(QStringLiteral("C"), codigos.last());
        // Steps through the suppliers by sevens and stays within 1 to the supplier count: with 3
        // 000 suppliers, contract 1 gets supplier 8.
        q.bind(QStringLiteral("F"), 1 + (i * 7) % fornecedores);
        q.bind(QStringLiteral("O"), QStringLiteral("FORNECIMENTO DE MATERIAL %1").arg(i));
        // Spreads the signings evenly over the 366 days of 2024. With 300 contracts the first
        // falls on Jan 1 and the last on day 299 * 366 / 300 = 364, counted from zero, which is
        // Dec 30.
        q.bind(QStringLiteral("D"), QDate(2024, 1, 1).addDays(qint64(i - 1) * 366 / n));
        q.bind(QStringLiteral("P"), QStringLiteral("%1/24").arg(i));
        q.exec();
    }
    t.commit();
    return codigos;
}

// Balanced pairs spread over the year; supplier k comes in on day k * 366 / n, so each month brings its
// own new suppliers and bank accounts; the last 0.5 % are the closing entries of Dec 31.
void diario(db::Connection &c, const QStringList &contas, const QStringList &bancos, const QStringList &contratos,
    const Tamanho &t)
{
    // With the full plan these are the 144 posting accounts under 81. The list must not be empty
    // once a contract is drawn, since an account is picked from it by index.
    QStringList compensacao; // the contracts' own accounts
    for (const QString &conta : contas)
        if (conta.startsWith(QLatin1String("81")))
            compensacao << conta;
    // The fixed seed makes the same sizes give the same journal, so that runs can be compared.
    // Adding, dropping or reordering a draw in the loop changes the rows that follow.
    QRandomGenerator rng(20240601);
    db::Transaction tr(c);
    db::Query q(c, QStringLiteral("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, BALCO, ISF, DATAE, IE, DEBIT, CREDI, CODIF, CONTA, "
                                  "NATCONTRAPARTIDA, CONTRATO) VALUES (:S, 1, :B, :I, :D, :IE, :DEB, :CRE, :F, :CT, 'D', :K)"));
    const QDate inicio(2024, 1, 1);
    const int pares = t.linhas / 2;
    for (int i = 0; i < pares; ++i) {
        // With 100 000 rows there are 50 000 pairs, and the last 250 are closing entries. Below
        // 200 pairs the division gives zero and there are none.
        const bool encerramento = i >= pares - pares / 200;
        const int dia = encerramento ? 365 : int(rng.bounded(366));
        // With 3 000 suppliers, Jan 1 draws from the first 8 and Dec 31 from all 3 000. The floor
        // of 1 keeps the range of the draw from being empty on early days when there are few
        // suppliers.
        const int conhecidos = std::max(1, int(qint64(t.fornecedores) * (dia + 1) / 366));
        const int fornecedor = 1 + int(rng.bounded(conhecidos));
        const int conhecidas = std::max(1, int(qint64(bancos.size()) * (dia + 1) / 366));
        // Only every tenth pair names a bank account; the others carry NULL. The list needs at
        // least one account even on the first day.
        const QVariant banco = i % 10 == 0 ? QVariant(bancos[int(rng.bounded(conhecidas))]) : QVariant();
        const db::Money valor = db::Money::fromUnits((100 + qint64(rng.bounded(10'000'000))) * 100);
        const int isf = int(rng.bounded(3));
        // Every twentieth pair moves a contract already signed, on the contracts' accounts.
        const int assinados = int(qint64(contratos.size()) * (dia + 1) / 366);
        const QVariant contrato = i % 20 == 0 && assinados > 0 ? QVariant(contratos[int(rng.bounded(assinados))]) : QVariant();
        for (int lado = 0; lado < 2; ++lado) {
            // Pair i takes the sequence numbers 2i + 1 for the debit and 2i + 2 for the credit, so
            // numbering starts at 1 and has no gaps.
            q.bind(QStringLiteral("S"), 2 * i + lado + 1);
            const QStringList &plano = contrato.isValid() ? compensacao : contas;
            // Each side draws its own account, while amount, date, supplier, bank account and
            // contract were drawn once per pair; sharing the amount is what keeps the pair
            // balanced.
            q.bind(QStringLiteral("B"), plano[int(rng.bounded(qint64(plano.size())))]);
            q.bind(QStringLiteral("I"), isf == 0 ? QVariant() : QVariant(isf == 1 ? QStringLiteral("F") : QStringLiteral("P")));
            q.bind(QStringLiteral("D"), inicio.addDays(dia));
            q.bind(QStringLiteral("IE"), encerramento ? 34 : (i % 50 == 0 ? 1 : 4));
            q.bind(QStringLiteral("DEB"), lado == 0 ? valor : db::Money());
            q.bind(QStringLiteral("CRE"), lado == 0 ? db::Money() : valor);
            q.bind(QStringLiteral("F"), fornecedor);
            q.bind(QStringLiteral("CT"), banco);
            q.bind(QStringLiteral("K"), contrato);
            q.exec();
        }
    }
    tr.commit();
}

} // namespace

ExercicioGerado geraExercicio(const QString &pasta, const Tamanho &t)
{
    ExercicioGerado g { pasta + QStringLiteral("/PLAV2024.FDB"), pasta + QStringLiteral("/PCASP.FDB") };
    // Files of an earlier run go first, so that both databases are created anew.
    QFile::remove(g.principal);
    QFile::remove(g.pcasp);
    db::Connection c;
    c.create(g.principal, Usuario);
    for (const char *nome : {"shell", "ui", "balance", "monthly", "registers", "reconciliation"})
        esquema(c, nome);
    // The CGC given here is also the section name in TRESKA.INI and the CNPJ_CLI of preparaMensal;
    // keep the three equal.
    c.exec(QStringLiteral("INSERT INTO CADCLI (MEXER, CGC, EMPRESA, EST, CLNT1, ADP_TIPOBALANC, PCASP, CONTATCE, CARREGA_XML, "
                          "ADP_CONV) VALUES ('2024', '12.345.678/0001-95', 1, 'SP', 'PREFEITURA', 'N', 'S', 'N', 'N', 'N')"));
    c.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODTRESKA) VALUES (1, 'PREFEITURA', 10)"));
    c.exec(QStringLiteral("INSERT INTO VERSAO (SCRIPT, VERSAO) VALUES (15702, '2024.03.1')"));
    c.exec(QStringLiteral("INSERT INTO DESORC (EMPRESA) VALUES (1)"));
    const QStringList contas = plano(c);
    fornecedores(c, t.fornecedores);
    const QStringList bancos = contasBancarias(c, t.contasBancarias);
    // The contracts are inserted and committed while the arguments are evaluated, before diario
    // opens its own transaction.
    diario(c, contas, bancos, contratos(c, t.contratos, t.fornecedores), t);
    // Closed before returning, because exercicio copies the database as a plain file.
    c.close();

    db::Connection p;
    p.create(g.pcasp, Usuario);
    esquema(p, "pcasp");
    esquema(p, "pcasp_balance");
    p.exec(QStringLiteral("INSERT INTO VERSAO (VERSAO) VALUES (2120)"));
    p.exec(QStringLiteral("INSERT INTO ESTADOS_PCASP (UF, UTILIZA_RECEITA_PADRAO, UTILIZA_DESPESA_PADRAO, UTILIZA_PLANO_PADRAO, "
                          "EXERC_INICIAL) VALUES ('SP', 'S', 'S', 'S', '2014')"));
    p.close();
    return g;
}

ExercicioGerado exercicio(const QString &pasta, const Tamanho &t, bool reusa)
{
    // A run writes into its database (month rows, descriptors): each run starts from a kept copy.
    const ExercicioGerado g { pasta + QStringLiteral("/PLAV2024.FDB"), pasta + QStringLiteral("/PCASP.FDB") };
    // The row count is part of the name, so copies of several sizes can lie side by side, such as
    // PLAV2024.FDB.400000.modelo.
    const QString sufixo = QStringLiteral(".%1.modelo").arg(t.linhas);
    // If either copy is missing, both databases are generated again, so the two stay a matching
    // pair.
    if (!reusa || !QFile::exists(g.principal + sufixo) || !QFile::exists(g.pcasp + sufixo)) {
        geraExercicio(pasta, t);
        for (const QString &f : {g.principal, g.pcasp}) {
            // QFile::copy refuses to overwrite, so the old target is removed first, here and
            // below. The copy is taken before the caller's run can write into the database.
            QFile::remove(f + sufixo);
            QFile::copy(f, f + sufixo);
        }
        return g;
    }
    for (const QString &f : {g.principal, g.pcasp}) {
        QFile::remove(f);
        QFile::copy(f + sufixo, f);
    }
    return g;
}

QString configuraSaida(const QString &pasta)
{
    const QString saida = pasta + QStringLiteral("/saida");
    QDir().mkpath(saida);
    // Set for the whole process, with the trailing slash; a later call with another folder
    // replaces it.
    qputenv("TRESKA_CONFIG_DIR", pasta.toLocal8Bit() + "/");
    QFile ini(pasta + QStringLiteral("/TRESKA.INI"));
    if (ini.open(QIODevice::WriteOnly))
        ini.write("[12.345.678/0001-95]\r\nDIR2024=" + saida.toLocal8Bit() + "/\r\nSIAFI_CODIGO=" + QByteArray(29, 'x')
            + "6291\r\n");
    return saida;
}

// The month counts from 1 but the combo index from 0, so June is 6 here and 5 in the module. The
// month name is taken as given and must belong to the same month.
void preparaMensal(TdmMensais &m, const QString &saida, int mes, const QString &nomeMes)
{
    m.PreparaExecucao();
    m.ENTIDADE = QStringLiteral("1");
    m.Ano = QStringLiteral("2024");
    m.CAM = saida;
    m.SIAFI = QStringLiteral("6291");
    m.TCE = m.CODTRESKA = QStringLiteral("10");
    m.ANOSCHEMA = QStringLiteral("2024");
    m.ComboTipoIndex = 0;
    m.CONJUNTO = false;
    m.ComboTipoText = QStringLiteral("BALANCETE-ISOLADO");
    m.ComboMesIndex = mes - 1;
    m.ComboMesText = nomeMes;
    m.CNPJ_CLI = QStringLiteral("12.345.678/0001-95");
    // An empty handler, so that calling it during a benchmark run opens nothing.
    m.abreArmazenado = [](const QString &, const QString &, bool) {};
}

ConfiguracaoBanco configuracaoBanco(const QString &pasta)
{
    ConfiguracaoBanco cfg;
    cfg.ano = QStringLiteral("2024");
    cfg.principal = pasta + QStringLiteral("/PLAV2024.FDB");
    // One file serves as both databases, just as geraExercicio creates only one.
    cfg.pcasp = cfg.plano = pasta + QStringLiteral("/PCASP.FDB");
    cfg.pastaAnterior = pasta + QLatin1Char('/');
    cfg.login.usuario = Usuario;
    // Comes last because it hands over the file paths set above.
    paraOServidor(cfg);
    return cfg;
}

// Without a server the configuration stays as it was, for local files. The password is read from
// the environment only when a server is in use.
void paraOServidor(ConfiguracaoBanco &cfg)
{
    cfg.servidor = servidor();
    if (cfg.servidor.isEmpty())
        return;
    cfg.login.senha = qEnvironmentVariable("TRESKA_DB_PASSWORD");
    // Needed for each new set of files: a copy made by exercicio belongs to the bench's own user
    // again.
    entregaAoServidor({ cfg.principal, cfg.pcasp, cfg.plano });
}

} // namespace bench
