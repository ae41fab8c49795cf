/*
 * Shows a report in a preview or writes it to a PDF/A file, depending on whether a file name is
 * given. Both paths work on a copy, so the caller's report keeps its layout and settings.
 */
#include "report/imprimerelatorio.h"

#include "report/report.h"

std::function<void(const Report &, const QString &, QWidget *)> VisualizaRelatorio
    = [](const Report &relatorio, const QString &titulo, QWidget *parent) {
          Report janela = relatorio;
          ReportLayout layout = janela.layout();
          // An empty title leaves the report's own name and title in place.
          if (!titulo.isEmpty()) {
              layout.name = titulo;
              layout.title = titulo;
          }
          janela.setLayout(layout);
          janela.preview(parent, 1.0, true);
      };

bool ImprimeRelatorio(const Report &relatorio, const QString &arquivo, const QString &titulo, QWidget *parent,
    QString *erro)
{
    if (!arquivo.trimmed().isEmpty())
        return ImprimeParaArquivo(relatorio, QStringLiteral("PDF"), arquivo, erro);
    // The hook may be empty; nothing is shown then, and the call still succeeds.
    if (VisualizaRelatorio)
        VisualizaRelatorio(relatorio, titulo, parent);
    return true;
}

bool ImprimeParaArquivo(const Report &relatorio, const QString &dispositivo, const QString &arquivo, QString *erro)
{
    if (dispositivo.compare(QLatin1String("PDF"), Qt::CaseInsensitive) != 0) {
        // Callers may pass no place for the reason.
        if (erro)
            *erro = QStringLiteral("Dispositivo de impressão desconhecido: \"%1\".").arg(dispositivo);
        return false;
    }
    Report pdf = relatorio;
    pdf.setPdfA(true);
    return pdf.exportPdf(arquivo.trimmed(), erro);
}
