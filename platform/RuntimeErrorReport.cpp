/*
 * Shows the error in a modal box, returning only once the user dismisses it.
 */
#include "platform/RuntimeErrorReport.h"

#include "platform/core/RuntimeError.h"

#include <QCoreApplication>
#include <QMessageBox>

void MessageBoxErrorReport::show(const RuntimeError &error)
{
    QMessageBox::critical(nullptr, QCoreApplication::applicationName(), error.message());
}
