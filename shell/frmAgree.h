#pragma once

#include "platform/Platform.h"

#include <QWidget>

class QPlainTextEdit;
class QRadioButton;
class QPushButton;

// The terms window, the program's first. Its load reaction decides whether
// the terms must be shown at all.
class frmAgree : public QWidget {
    Q_OBJECT
public:
    explicit frmAgree(Platform &platform);

    // Decided by the load reaction: false once the terms have been accepted.
    bool mustBeShown() const { return m_mustBeShown; }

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

private:
    void nextClicked();

    Platform &m_platform;
    bool m_mustBeShown = true;
    bool m_accepted = false;
};
