// The print module: everything that touches Qt Print Support.
#include "plot/PlotPrinting.h"

#include "plot/PlotDialogs.h"

#include <QFile>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

#include <sys/mman.h>
#include <type_traits>
#include <unistd.h>

// The printer as the learner last set it up.
class PrinterSettings {
public:
    explicit PrinterSettings(const QPrinter &printer)
        : m_format(printer.outputFormat()),
          m_printerName(printer.printerName()),
          m_outputFileName(printer.outputFileName()),
          m_pageLayout(printer.pageLayout()),
          m_colorMode(printer.colorMode()),
          m_copies(printer.copyCount()),
          m_collate(printer.collateCopies()),
          m_duplex(printer.duplex())
    {
    }

    void applyTo(QPrinter &printer) const
    {
        // The printer first: choosing one sets its own defaults for the rest.
        printer.setOutputFormat(m_format);
        if (m_format == QPrinter::NativeFormat)
            printer.setPrinterName(m_printerName);
        printer.setOutputFileName(m_outputFileName);
        printer.setPageLayout(m_pageLayout);
        printer.setColorMode(m_colorMode);
        printer.setCopyCount(m_copies);
        printer.setCollateCopies(m_collate);
        printer.setDuplex(m_duplex);
    }

private:
    QPrinter::OutputFormat m_format;
    QString m_printerName;
    QString m_outputFileName;
    QPageLayout m_pageLayout;
    QPrinter::ColorMode m_colorMode;
    int m_copies;
    bool m_collate;
    QPrinter::DuplexMode m_duplex;
};

namespace {

bool greyScale(const QPrinter &printer)
{
    return printer.colorMode() == QPrinter::GrayScale;
}

// One page, the picture as large as fits and centred.
std::optional<QString> printPage(const PlotPrintJob &job, QPrinter &printer, const QString &failure)
{
    const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    QRectF target(QPointF(), QSizeF(job.pictureSize).scaled(page, Qt::KeepAspectRatio));
    target.moveCenter(QPointF(page.width() / 2, page.height() / 2));
    return job.paint(printer, target, greyScale(printer), failure);
}

// The printer writes a file by its name, straight over the old one, and never
// tells of a write that failed. It prints into memory instead (a file with no
// place on any disk, reached by a name of the system's), and what it printed
// replaces the file like any picture saved.
std::optional<QString> printToFile(const PlotPrintJob &job, QPrinter &printer)
{
    const QString path = printer.outputFileName();
    const QString cannotPrint = QStringLiteral("The PDF document could not be made.");
    const int memory = ::memfd_create("kurvex-print", MFD_CLOEXEC);
    if (memory < 0)
        return cannotPrint;
    printer.setOutputFileName(QStringLiteral("/proc/self/fd/%1").arg(memory));
    std::optional<QString> failure = printPage(job, printer, cannotPrint);
    printer.setOutputFileName(path);
    QFile printed;
    QByteArray bytes;
    if (!failure && printed.open(memory, QIODevice::ReadOnly) && printed.seek(0))
        bytes = printed.readAll();
    ::close(memory);
    // A document cut short in memory has no end.
    if (!failure && !bytes.trimmed().endsWith("%%EOF"))
        failure = cannotPrint;
    if (failure)
        return failure;
    return job.keepPrintedFile(path, bytes);
}

} // namespace

extern "C" Q_DECL_EXPORT bool kurvexPrintPlot(const PlotPrintJob *job, QString *failure)
{
    static_assert(std::is_same_v<decltype(&kurvexPrintPlot), PrintPlot>);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Plot"));
    printer.setCreator(QStringLiteral("Kurvex"));
    std::shared_ptr<PrinterSettings> &remembered = *job->remembered;
    if (remembered) {
        remembered->applyTo(printer);
    } else {
        printer.setColorMode(QPrinter::Color);
        printer.setPageOrientation(job->pictureSize.width() > job->pictureSize.height() ? QPageLayout::Landscape
                                                                                        : QPageLayout::Portrait);
    }
    if (!job->dialogs->askPrinter(job->parent, printer))
        return true;
    remembered = std::make_shared<PrinterSettings>(printer);
    const std::optional<QString> printFailure =
        printer.outputFileName().isEmpty()
            ? printPage(*job, printer, QStringLiteral("The printer %1 cannot be used.").arg(printer.printerName()))
            : printToFile(*job, printer);
    if (printFailure)
        *failure = *printFailure;
    return !printFailure;
}

extern "C" Q_DECL_EXPORT bool kurvexAskPrinter(QWidget *parent, QPrinter *printer)
{
    static_assert(std::is_same_v<decltype(&kurvexAskPrinter), AskPrinter>);
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}
