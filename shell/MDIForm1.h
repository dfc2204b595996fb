#pragma once

#include "platform/core/Platform.h"

#include <QMainWindow>

#include <memory>

class ChildWindow;
class ChildWindows;
class QMdiArea;
enum class Form;
class Windows;

// The main frame: hosts every window but the terms window, carries the
// top-level menu and starts with the welcome window.
class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIForm1(Platform &platform);
    ~MDIForm1() override;

    // Shows the frame maximized, as it opens.
    void openMaximized();

    ChildWindows &windows() { return *m_windows; }
    QMdiArea *area() const { return m_area; }

signals:
    // "Exit" or the close box: the program ends, without further reactions.
    void programEnded();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    ChildWindow *create(Form form, Windows &windows);

    Platform &m_platform;
    QMdiArea *m_area;
    std::unique_ptr<ChildWindows> m_windows;
};
