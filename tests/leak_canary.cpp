// Leaks on purpose from a slot run by the event loop, where almost every
// allocation of the program is made. The sanitizer run passes it only when
// LeakSanitizer reports this leak: a suppression that hid it would hide a
// leak in any event handler of the program too.
#include <QCoreApplication>
#include <QTimer>

namespace {

// Not inlined, so that the report names it.
[[gnu::noinline]] void leakOnPurpose()
{
    auto *leaked = new QObject;
    leaked->setObjectName(QStringLiteral("leak canary"));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QObject receiver;
    QTimer::singleShot(0, &receiver, [] {
        leakOnPurpose();
        QCoreApplication::quit();
    });
    return QCoreApplication::exec();
}
