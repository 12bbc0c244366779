#include "firstframereport.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

// The floor of the start-up figures: a Qt Quick window of one page with a text and a button,
// built with the app's flags and reporting its first frame the way the app does.
int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption settle(QStringLiteral("report-settle-ms"),
        QStringLiteral("Milliseconds between the first frame and the memory reading."),
        QStringLiteral("MS"),
        QStringLiteral("0"));
    parser.addOption(settle);
    parser.process(application);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Kavora/BareWindow/barewindow/BareWindow.qml")));
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    new FirstFrameReport(
        window,
        QStringLiteral("bare"),
        [] { return true; },
        parser.value(settle).toInt());
    return QGuiApplication::exec();
}
