/*
 * Turns completed parts and list rows into the values of two progress bars. The expected order is
 * inicia, then for each document iniciaDocumento, any number of calcula calls and
 * terminaDocumento, and at the end terminaExecucao. Apart from inicia, a call made without the run
 * or document it needs changes nothing.
 */
#include "monthly/generator/avancoexecucao.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {

// Below full: a document still at work never shows done.
constexpr double QuaseInteiro = 1.0 - 1.0 / AvancoExecucao::Escala;

int Mostra(double fracao)
{
    // Rounding down keeps 0.9996 at 999.
    return int(std::floor(std::clamp(fracao, 0.0, 1.0) * AvancoExecucao::Escala));
}

} // namespace

int AvancoExecucao::Peso(const QString &tipo)
{
    if (tipo == QLatin1String("CADASTRO"))
        return 9;
    if (tipo == QLatin1String("CONTABIL"))
        return 2;
    if (tipo == QLatin1String("CORRENTE"))
        return 34;
    return 1;
}

void AvancoExecucao::inicia(int total)
{
    *this = AvancoExecucao();
    m_total = qMax(total, 0);
}

void AvancoExecucao::iniciaDocumento(const QString &tipo, int restantes, int linhas)
{
    if (!iniciado())
        return;
    if (tipo != m_tipo) {
        m_tipo = tipo;
        m_fimTipo = std::min(m_total, m_execucao + Peso(tipo));
    }
    m_inicioDocumento = m_execucao;
    // With 11 parts done, a kind ending at 45 and two documents left, the first ends at 11 + 34 /
    // 2 = 28; the second, with restantes 1, takes the rest up to 45.
    m_fimDocumento = m_execucao + std::max(0.0, m_fimTipo - m_execucao) / std::max(restantes, 1);
    m_linhaInicial = linhas;
    // The kinds' parts are their list rows: the Descritor and one per query (a pension document has two).
    m_passos = tipo == QLatin1String("FUNDOINV") ? 2 : std::max(Peso(tipo), 2);
    m_fracao = 0;
    m_emDocumento = true;
    m_mostradoDocumento = 0;
}

void AvancoExecucao::definePassos(int passos)
{
    if (m_emDocumento)
        m_passos = qMax(passos, 1);
}

void AvancoExecucao::terminaDocumento(bool feito)
{
    if (!m_emDocumento)
        return;
    m_emDocumento = false;
    if (!feito)
        return;
    m_fracao = 1;
    m_execucao = std::max(m_execucao, m_fimDocumento);
    m_mostradoDocumento = Escala;
    m_mostradoExecucao = std::max(m_mostradoExecucao, std::min(Mostra(m_execucao / m_total), Escala - 1));
}

void AvancoExecucao::terminaExecucao()
{
    // If the shares done fall short of m_total, the bar stays below full.
    if (iniciado() && !m_emDocumento && m_execucao >= m_total)
        m_mostradoExecucao = Escala;
}

void AvancoExecucao::calcula(int linhas, int completo, int total)
{
    if (!m_emDocumento || !iniciado())
        return;
    const int listadas = qMax(0, linhas - m_linhaInicial);
    double fracao = 0;
    if (listadas > 0) {
        const double passo = total > 0 ? std::clamp(double(completo) / total, 0.0, 1.0) : 0.0;
        const int passos = listadas <= m_passos ? m_passos : listadas + 1;
        // The last listed row is still running, so it counts only by its records: 3 rows, 50 of
        // 100 records and 9 steps give 2.5 / 9, shown as 277.
        fracao = (listadas - 1 + passo) / passos;
    }
    m_fracao = std::max(m_fracao, std::min(fracao, QuaseInteiro));
    m_mostradoDocumento = Mostra(m_fracao);
    const double execucao = m_inicioDocumento + (m_fimDocumento - m_inicioDocumento) * m_fracao;
    // The run bar is full only once its last document is: a share still at work stays below its end.
    m_mostradoExecucao = std::max(m_mostradoExecucao, std::min(Mostra(execucao / m_total), Escala - 1));
}
