#pragma once

#include "platform/core/Platform.h"

#include <QDialog>

class QPlainTextEdit;
class QRadioButton;
class QPushButton;

// The terms window, the program's first. Its load reaction decides whether
// the terms must be shown at all; the window is built only when they must.
// A dialog, so that a screen reader announces it as one; but none of a
// dialog's keys: no button is default or cancels.
class frmAgree : public QDialog {
    Q_OBJECT
public:
    // The load reaction's decision: false once the terms have been accepted.
    static bool mustBeShown(Platform &platform);

    // The window with the terms text loaded.
    explicit frmAgree(Platform &platform);

    QPlainTextEdit *Text1;
    QRadioButton *Option1;
    QRadioButton *Option2;
    QPushButton *Command1;
    QPushButton *Command2;

signals:
    void accepted();
    void programEnded();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Command1Clicked();

    Platform &m_platform;
    bool m_accepted = false;
};
