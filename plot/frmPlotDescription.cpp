#include "plot/frmPlotDescription.h"

#include "platform/ClassicControls.h"
#include "plot/frmPlot2.h"
#include "words/core/LivePlotDescription.h"
#include "words/core/PlotDescription.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

frmPlotDescription::frmPlotDescription(Windows &windows)
    : ChildWindow("frmPlotDescription", QStringLiteral("Plot Description"),
                  {.design = QRect(600, 600, 9000, 6000), .controlBox = true, .keepsWhatItCovers = true})
{
    const QFont font = sansSerif(9.75);
    setFont(font);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("Plot description"));
    Text1->setReadOnly(true);
    // A caret that the arrow keys move, so that a screen reader reads the
    // text line by line, and that selects for copying.
    Text1->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    Text1->setPlainText(kNothingPlotted);

    cmdCopy = new QPushButton(QStringLiteral("Copy"), this);
    cmdCopy->setObjectName(QStringLiteral("cmdCopy"));
    cmdCopy->setFont(sansSerif(8.25));
    connect(cmdCopy, &QPushButton::clicked, this, &frmPlotDescription::cmdCopyClicked);
    const auto close = [&windows] { windows.close(Form::PlotDescription); };
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setFont(sansSerif(8.25));
    connect(cmdClose, &QPushButton::clicked, this, close);
    // Escape closes it too, as a window one opens to read and leaves.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, this, close);
    escape->setContext(Qt::WidgetWithChildrenShortcut);

    // Unlike the plot window's fixed layout, the text fills what the window
    // is given, maximized or not.
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdCopy);
    buttons->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Text1);
    layout->addLayout(buttons);

    addMenuCommand("mnuExit", QStringLiteral("Exit"), close);
    Text1->setFocus();
}

void frmPlotDescription::follow(const frmPlot2 *plot)
{
    if (!plot) {
        showDescription(kNothingPlotted);
        return;
    }
    const LivePlotDescription &description = plot->description();
    showDescription(description.text());
    connect(&description, &LivePlotDescription::changed, this, &frmPlotDescription::showDescription);
    // The plot window's curves go with it.
    connect(&description, &QObject::destroyed, this, [this] { showDescription(kNothingPlotted); });
}

void frmPlotDescription::showDescription(const QString &description)
{
    Text1->setPlainText(description);
}

void frmPlotDescription::cmdCopyClicked()
{
    QGuiApplication::clipboard()->setText(Text1->toPlainText());
}
