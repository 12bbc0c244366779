#include "failuremessages.h"
#include "manualclock.h"
#include "networkhttpchannel.h"
#include "waits.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

namespace {

// A file store behind a poor uplink: it takes the request only as fast as it is told to, through a
// small receive buffer, and answers once the whole body is in.
class ThrottledReader : public QObject {
public:
    explicit ThrottledReader(qint64 bufferBytes)
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this, bufferBytes] {
            m_socket = m_server.nextPendingConnection();
            m_socket->setReadBufferSize(bufferBytes);
            m_socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, int(bufferBytes));
        });
    }

    bool listen() { return m_server.listen(QHostAddress::LocalHost); }
    QUrl address() const { return { QStringLiteral("http://127.0.0.1:%1/upload").arg(m_server.serverPort()) }; }
    bool connected() const { return m_socket != nullptr; }
    qsizetype receivedBytes() const { return m_received.size(); }

    // Takes up to `bytes` more of the request; the answer goes out once the body is complete.
    void take(qint64 bytes)
    {
        if (!m_socket || m_answered)
            return;
        m_received += m_socket->read(bytes);
        const qsizetype headerEnd = m_received.indexOf("\r\n\r\n");
        if (headerEnd < 0 || m_received.size() < headerEnd + 4 + contentLength(m_received.left(headerEnd)))
            return;
        m_answered = true;
        const QByteArray body = R"({"collectionId":"c","id":"r","logo":"a.png"})";
        m_socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: "
            + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    }

private:
    QTcpServer m_server;
    QTcpSocket *m_socket = nullptr;
    QByteArray m_received;
    bool m_answered = false;

    static qsizetype contentLength(const QByteArray &header)
    {
        for (const QByteArray &line : header.split('\n')) {
            if (line.toLower().startsWith("content-length:"))
                return line.mid(qsizetype(qstrlen("content-length:"))).trimmed().toLongLong();
        }
        return 0;
    }
};

QByteArray pictureOf(qsizetype bytes) { return { bytes, 'p' }; }

} // namespace

// A picture upload on a poor uplink keeps going while its bytes drain, however long that takes, and
// a connection that stops taking them still ends.
class SlowUploadsTest : public QObject {
    Q_OBJECT

    QNetworkAccessManager m_network;

    static int outcomeOf(const QSignalSpy &done) { return done.at(0).at(0).toInt(); }

private slots:
    // A 20 KB logo drained at 6 KB a second against a one-second limit: the body is handed to the
    // socket at once, so no progress shows while it drains.
    void aSmallLogoDrainingSlowlyOutlastsTheLimit()
    {
        ThrottledReader reader(4096);
        QVERIFY(reader.listen());
        NetworkHttpChannel channel(&m_network);
        channel.setNoProgressLimitMs(1000);
        QSignalSpy done(&channel, &HttpChannel::completed);
        QElapsedTimer elapsed;
        elapsed.start();
        QVERIFY(channel.post(reader.address(), "multipart/form-data; boundary=b", pictureOf(20 * 1024)));
        QTimer drain;
        connect(&drain, &QTimer::timeout, &reader, [&reader] { reader.take(600); });
        drain.start(100);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 15000);
        QCOMPARE(outcomeOf(done), int(FailureMessages::Success));
        QCOMPARE(done.at(0).at(1).toInt(), 200);
        QVERIFY2(elapsed.elapsed() > 2000, "the drain must outlast the limit to show anything");
    }

    // Three megabytes at 64 KB a second of the channel's clock, against the usual 30-second limit.
    void aLargePhotoOnAPoorUplinkCompletes()
    {
        ThrottledReader reader(256 * 1024);
        QVERIFY(reader.listen());
        ManualClock clock;
        NetworkHttpChannel channel(&m_network, nullptr, &clock);
        channel.setNoProgressLimitMs(30000);
        QSignalSpy done(&channel, &HttpChannel::completed);
        QVERIFY(channel.post(reader.address(), "multipart/form-data; boundary=b", pictureOf(3 * 1024 * 1024)));
        QTRY_VERIFY(reader.connected());
        // The clock moves a second for every 64 KB taken, however long the socket takes to bring them.
        const qint64 bytesPerSecond = 64 * 1024;
        while (done.isEmpty() && clock.elapsedMs() < 600000) {
            const qsizetype due = reader.receivedBytes() + bytesPerSecond;
            QElapsedTimer waited;
            waited.start();
            while (reader.receivedBytes() < due && done.isEmpty() && waited.elapsed() < 5000) {
                reader.take(due - reader.receivedBytes());
                QTest::qWait(1);
            }
            clock.advance(1000);
        }
        QTRY_COMPARE(done.count(), 1);
        QCOMPARE(outcomeOf(done), int(FailureMessages::Success));
        QVERIFY2(clock.elapsedMs() > 30000, "the upload must outlast the limit to show anything");
    }

    // Nothing is taken after the connection opens: the upload ends as a time-out, not before the
    // limit and not after the limit plus the time the body needs at the slowest uplink.
    void aStalledUploadEndsWithinItsLimit()
    {
        ThrottledReader reader(4096);
        QVERIFY(reader.listen());
        ManualClock clock;
        NetworkHttpChannel channel(&m_network, nullptr, &clock);
        const int limitMs = 30000;
        channel.setNoProgressLimitMs(limitMs);
        QSignalSpy done(&channel, &HttpChannel::completed);
        const QByteArray picture = pictureOf(20 * 1024);
        QVERIFY(channel.post(reader.address(), "multipart/form-data; boundary=b", picture));
        QTRY_VERIFY(reader.connected());
        QTest::qWait(200);
        clock.advance(limitMs - 1);
        QVERIFY(neverWithin(50, [&done] { return !done.isEmpty(); }));
        QVERIFY(done.isEmpty());
        const qint64 drainMs = picture.size() * 1000 / NetworkHttpChannel::MIN_UPLINK_BYTES_PER_SECOND;
        clock.advance(drainMs + 1000);
        QTRY_COMPARE(done.count(), 1);
        QCOMPARE(outcomeOf(done), int(FailureMessages::Timeout));
    }
};

QTEST_GUILESS_MAIN(SlowUploadsTest)
#include "tst_slowuploads.moc"
