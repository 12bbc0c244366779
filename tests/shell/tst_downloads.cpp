/*
 * Runs the download service against a tiny HTTP server inside the test's own process, so no
 * outside network is needed. Each test prepares the server's answer, passes a request to get() and
 * hands the reply to wait(), which runs the event loop until the reply finishes. Server and client
 * share that loop and thread, so nothing is answered until wait() runs.
 */
#include "networkdownloadservice.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

// A server on a free loopback port that answers every request with the same bytes, or never.
class OneAnswerServer : public QTcpServer {
public:
    QByteArray answer;
    QByteArray received;
    bool silent = false;

    OneAnswerServer()
    {
        // No port is given, so the system picks a free one, and url() asks for it afterwards.
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    received += socket->readAll();
                    if (silent)
                        return;
                    socket->write(answer);
                    // Closes only after the pending bytes are written, so the answer is sent
                    // whole. For an answer without a length, this close is what marks the end of
                    // the body.
                    socket->disconnectFromHost();
                });
            }
        });
    }

    QUrl url() const { return { QStringLiteral("http://127.0.0.1:%1/logo.jpg").arg(serverPort()) }; }
};

// With announceLength false the header says nothing of the size, and a client learns it only by
// counting what arrives.
QByteArray response(int status, const QByteArray &body, bool announceLength = true)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + " X\r\nConnection: close\r\n";
    if (announceLength)
        head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    return head + "\r\n" + body;
}

struct Finished {
    DownloadReply::Outcome outcome;
    int status;
    QByteArray body;
};

// Gives nothing both for a null reply, meaning a refused request, and for one that does not finish
// within 10 seconds. The spy is attached after get() has returned, so a reply must not signal
// before then. The signal's arguments are read by position: outcome, status, body.
std::optional<Finished> wait(DownloadReply *reply)
{
    if (!reply)
        return std::nullopt;
    QSignalSpy finished(reply, &DownloadReply::finished);
    if (!finished.wait(10000))
        return std::nullopt;
    const QList<QVariant> &arguments = finished.constFirst();
    return Finished { arguments.at(0).value<DownloadReply::Outcome>(),
        arguments.at(1).toInt(),
        arguments.at(2).toByteArray() };
}

} // namespace

class DownloadsTest : public QObject {
    Q_OBJECT

    QNetworkAccessManager m_network;
    // Takes the address of m_network, so it must stay declared after it: it is then built later
    // and destroyed earlier.
    NetworkDownloadService m_downloads { &m_network };

private slots:
    void onlyHttpAndHttpsAreFetched_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("file") << "file:///etc/passwd";
        QTest::newRow("qrc") << "qrc:/qt/qml/Kavora/Shell/assets/app_logo.png";
        QTest::newRow("ftp") << "ftp://example.com/logo.jpg";
        QTest::newRow("no host") << "http:///logo.jpg";
        QTest::newRow("empty") << "";
    }
    void onlyHttpAndHttpsAreFetched()
    {
        QFETCH(QString, address);
        // The refusal is immediate: get() returns null and there is no reply to wait for.
        QVERIFY(m_downloads.get({ QUrl(address) }) == nullptr);
    }

    void theSizeCapHolds_data()
    {
        QTest::addColumn<qint64>("cap");
        QTest::addColumn<bool>("announceLength");
        QTest::addColumn<DownloadReply::Outcome>("outcome");
        // The body is 3000 bytes, under the cap of 4096 and over that of 1000. In the second row
        // the header already gives the size away; in the third the cap can be noticed only while
        // the bytes come in.
        QTest::newRow("within the cap") << qint64(4096) << true << DownloadReply::Outcome::Success;
        QTest::newRow("announced beyond the cap") << qint64(1000) << true << DownloadReply::Outcome::TooLarge;
        QTest::newRow("received beyond the cap") << qint64(1000) << false << DownloadReply::Outcome::TooLarge;
    }
    void theSizeCapHolds()
    {
        QFETCH(qint64, cap);
        QFETCH(bool, announceLength);
        OneAnswerServer server;
        const QByteArray body(3000, 'x');
        server.answer = response(200, body, announceLength);
        const auto finished = wait(m_downloads.get({ server.url(), cap }));
        QVERIFY(finished);
        QTEST(finished->outcome, "outcome");
        // A download over the cap hands over nothing, not the first 1000 bytes.
        QCOMPARE(finished->body, finished->outcome == DownloadReply::Outcome::Success ? body : QByteArray());
    }

    void theStatusComesWithTheBody()
    {
        OneAnswerServer server;
        server.answer = response(404, "gone");
        const auto finished = wait(m_downloads.get({ server.url() }));
        QVERIFY(finished);
        // The outcome tells whether an answer arrived, not whether the server was content, so
        // callers must look at the status as well.
        QCOMPARE(finished->outcome, DownloadReply::Outcome::Success);
        QCOMPARE(finished->status, 404);
    }

    void theRequestNamesTheAppAndWhatItAccepts()
    {
        OneAnswerServer server;
        server.answer = response(200, "x");
        DownloadService::Request picture { server.url() };
        picture.accept = "image/*";
        QVERIFY(wait(m_downloads.get(picture)));
        // Header names may come in any case, so the whole request is lowered first. The line
        // breaks on both sides make each match a complete header line.
        const QByteArray head = server.received.toLower();
        QVERIFY2(head.contains("\r\naccept: image/*\r\n"), head.constData());
        QVERIFY2(head.contains("\r\nuser-agent: kavora-merchant/1.0\r\n"), head.constData());
    }

    void aStatusOnlyRequestEndsWithTheHeaders()
    {
        OneAnswerServer server;
        // Announces 100,000,000 bytes but sends only a few before closing. A request that waited
        // for the body would end short of it, so success has to come from the headers alone.
        server.answer = "HTTP/1.1 200 OK\r\nContent-Length: 100000000\r\n\r\nstart of a page that never ends";
        DownloadService::Request probe { server.url() };
        probe.statusOnly = true;
        const auto finished = wait(m_downloads.get(probe));
        QVERIFY(finished);
        QCOMPARE(finished->outcome, DownloadReply::Outcome::Success);
        QCOMPARE(finished->status, 200);
    }

    void aSilentServerEndsAtTheTimeLimit()
    {
        OneAnswerServer server;
        server.silent = true;
        // The third field, 200, is the time limit. It must run out well within the 10 seconds of
        // wait(), or the test would get no result instead of TimedOut.
        const auto finished = wait(m_downloads.get({ server.url(), DownloadService::DEFAULT_MAX_BYTES, 200 }));
        QVERIFY(finished);
        QCOMPARE(finished->outcome, DownloadReply::Outcome::TimedOut);
    }

    void anUnreachableServerFails()
    {
        OneAnswerServer server;
        // Taken before close(), since a closed server no longer has a port to report. Nothing
        // listens on that port afterwards, and the outcome must be Failed, distinct from a
        // time-out.
        const QUrl url = server.url();
        server.close();
        const auto finished = wait(m_downloads.get({ url }));
        QVERIFY(finished);
        QCOMPARE(finished->outcome, DownloadReply::Outcome::Failed);
    }
};

// Sockets and signals need an event loop but no window, so an application without a GUI is enough.
QTEST_GUILESS_MAIN(DownloadsTest)
#include "tst_downloads.moc"
