// vantel-standin: serves the stand-in REST service on 127.0.0.1 so that the
// program can be run without the remote service.
//   vantel-standin [--port 8480] [--fixtures tests/support/fixtures]

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

#include "core/app/termination.h"
#include "support/standin/standin_service.h"


int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vantel-standin"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local stand-in of the REST service, on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on (0: any free one)."),
                                        QStringLiteral("port"), QStringLiteral("8480"));
    const QCommandLineOption fixturesOption(QStringLiteral("fixtures"),
                                            QStringLiteral("Folder holding routes.json and the answer files."),
                                            QStringLiteral("dir"));
    parser.addOption(portOption);
    parser.addOption(fixturesOption);
    parser.process(app);

    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port > 65535) {
        std::fprintf(stderr, "invalid port: %s\n", qPrintable(parser.value(portOption)));
        return 2;
    }

    vantel::test::StandInService service;
    if (parser.isSet(fixturesOption)) {
        QString error;
        if (!service.loadFixtures(parser.value(fixturesOption), &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 2;
        }
    } else {
        std::fprintf(stderr, "no --fixtures given: every request is answered 404\n");
    }
    if (!service.listen(quint16(port))) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }

    // A long run must not keep every request: log it and forget it.
    QObject::connect(&service, &vantel::test::StandInService::requestReceived, &service, [&service] {
        for (const auto& r : service.requests())
            std::fprintf(stderr, "%s %s\n", r.method.constData(), r.target.constData());
        service.clearRequests();
    });

    vantel::onTerminationSignal(&app, [&app] { app.quit(); });
    std::printf("listening on %s\n", qPrintable(service.baseUrl().toString()));
    std::fflush(stdout);
    return app.exec();
}
