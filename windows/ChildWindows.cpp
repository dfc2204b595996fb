#include "windows/ChildWindows.h"

#include "platform/core/Twips.h"
#include "windows/MenuBarFocus.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMoveEvent>
#include <QResizeEvent>

#include <utility>

namespace {

Qt::WindowFlags flagsFor(const ChildPlacement &placement)
{
    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (placement.controlBox) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (!placement.fixedSize)
            flags |= Qt::WindowMinMaxButtonsHint;
    }
    return flags;
}

ChildWindow *childOf(QMdiSubWindow *sub) { return sub ? qobject_cast<ChildWindow *>(sub->widget()) : nullptr; }

bool keepsWhatItCovers(QMdiSubWindow *sub)
{
    const ChildWindow *child = childOf(sub);
    return child && child->placement().keepsWhatItCovers;
}

} // namespace

ChildWindows::ChildWindows(QMdiArea *area, QMenuBar *menuBar, QList<QAction *> frameMenu, Factory factory)
    : m_area(area), m_menuBar(menuBar), m_frameMenu(std::move(frameMenu)), m_factory(std::move(factory)),
      m_frameCaption(area->window()->windowTitle())
{
    // A window that closes gives way to the one that was active before it,
    // not to the oldest one open, and that one comes back as it was: only
    // opening a window over a maximized one maximizes it (see open()).
    m_area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    m_area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    connect(m_area, &QMdiArea::subWindowActivated, this, &ChildWindows::activated);
    showKeyboardItemOn(m_menuBar);
    showMenu(m_frameMenu);
}

ChildWindows::~ChildWindows()
{
    // The area reports one last activation while it is torn down.
    disconnect(m_area, nullptr, this, nullptr);
}

QMdiSubWindow *ChildWindows::subWindow(Form form) const
{
    QMdiSubWindow *sub = m_open.value(form);
    // A closed window is hidden at once but deleted only later.
    return sub && !sub->isHidden() ? sub : nullptr;
}

ChildWindow *ChildWindows::window(Form form) const { return childOf(subWindow(form)); }

void ChildWindows::open(Form form)
{
    if (isOpen(form))
        return;
    // The load reaction runs here and may itself open or close other windows.
    ChildWindow *child = m_factory(form, *this);
    const ChildPlacement &placement = child->placement();
    QMdiSubWindow *active = m_area->currentSubWindow();
    const bool maximize = placement.maximized || (active && active->isMaximized());

    QMdiSubWindow *sub = m_area->addSubWindow(child, flagsFor(placement));
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // The frame around a child is no tab stop: Tab goes from the child's last
    // control straight to its first, and a screen reader announces that
    // control instead of the window passed through.
    sub->setFocusPolicy(Qt::ClickFocus);
    sub->adjustSize(); // the design client size with the sub-window's frame around it
    sub->move(twipsPoint(placement.design.x(), placement.design.y()));
    if (placement.fixedSize && !maximize)
        sub->setFixedSize(sub->size());
    sub->installEventFilter(this);
    connect(sub, &QObject::destroyed, this, &ChildWindows::restoreFrameTitleLater);
    m_open.insert(form, sub);
    if (maximize)
        sub->showMaximized();
    else
        sub->show();
    m_area->setActiveSubWindow(sub);
}

void ChildWindows::close(Form form)
{
    if (QMdiSubWindow *sub = subWindow(form)) {
        m_open.remove(form);
        sub->close();
    }
}

void ChildWindows::activated(QMdiSubWindow *active)
{
    ChildWindow *child = childOf(active);
    showMenu(child && !child->menuCommands().isEmpty() ? child->menuCommands() : m_frameMenu);

    // Raising a window uncovers what the windows above it hid.
    if (active) {
        const auto position = m_stacking.indexOf(active);
        for (qsizetype i = position + 1; position >= 0 && i < m_stacking.size(); ++i) {
            if (QMdiSubWindow *above = m_stacking[i]; above && above->isVisible() && !keepsWhatItCovers(above))
                uncover(active, above->geometry());
        }
    }
    m_stacking.clear();
    for (QMdiSubWindow *sub : m_area->subWindowList(QMdiArea::StackingOrder))
        m_stacking.append(sub);
}

void ChildWindows::restoreFrameTitleLater()
{
    // A maximized window puts its caption into the frame's title and takes it
    // out again when it is hidden and when it is deleted, even after another
    // maximized window has put its own in: put the active one's back after.
    QMetaObject::invokeMethod(this, &ChildWindows::restoreFrameTitle, Qt::QueuedConnection);
}

void ChildWindows::restoreFrameTitle()
{
    const QMdiSubWindow *active = m_area->currentSubWindow();
    m_area->window()->setWindowTitle(active && active->isMaximized()
                                         ? QStringLiteral("%1 - [%2]").arg(m_frameCaption, active->windowTitle())
                                         : m_frameCaption);
}

void ChildWindows::showMenu(const QList<QAction *> &commands)
{
    m_menuBar->clear();
    m_menuBar->addActions(commands);
}

bool ChildWindows::eventFilter(QObject *watched, QEvent *event)
{
    auto *sub = qobject_cast<QMdiSubWindow *>(watched);
    if (!sub)
        return false;
    switch (event->type()) {
    case QEvent::Hide:
        uncoverBelow(sub, sub->geometry());
        restoreFrameTitleLater();
        break;
    case QEvent::Move:
        if (sub->isVisible())
            uncoverBelow(sub, QRect(static_cast<QMoveEvent *>(event)->oldPos(), sub->size()));
        break;
    case QEvent::Resize:
        if (sub->isVisible())
            uncoverBelow(sub, QRect(sub->pos(), static_cast<QResizeEvent *>(event)->oldSize()));
        break;
    default:
        break;
    }
    return false;
}

void ChildWindows::uncoverBelow(QMdiSubWindow *gone, const QRect &area)
{
    if (keepsWhatItCovers(gone))
        return;
    for (QMdiSubWindow *below : m_area->subWindowList(QMdiArea::StackingOrder)) {
        if (below == gone)
            break;
        if (below->isVisible())
            uncover(below, area);
    }
}

void ChildWindows::uncover(QMdiSubWindow *below, const QRect &area)
{
    ChildWindow *child = childOf(below);
    const QRect overlap = area.intersected(below->geometry());
    if (child && !overlap.isEmpty())
        child->uncover(QRect(child->mapFrom(m_area->viewport(), overlap.topLeft()), overlap.size()));
}
