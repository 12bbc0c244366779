/*
 * Checks how a phone number, as people write it, becomes the bare international digits that a
 * wa.me chat link takes. Each table row sends a written number and a country code through
 * CustomerWhatsApp::internationalNumber and compares the whole result, where an empty string is
 * the expected answer for input that cannot be used. A separate case joins finished digits to the
 * link base with ClickToChat::chat.
 */
#include "clicktochat.h"
#include "customerwhatsapp.h"

#include <QTest>

class CustomerWhatsAppTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds this table by the _data suffix and runs internationalNumber() once per row, so
    // both slots must be renamed together.
    void internationalNumber_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("countryCode");
        QTest::addColumn<QString>("number");

        const QString yemen = QStringLiteral("967");
        QTest::newRow("local") << "777123456" << yemen << "967777123456";
        QTest::newRow("local with trunk zero") << "0777123456" << yemen << "967777123456";
        QTest::newRow("local with separators") << " 777-123 456 " << yemen << "967777123456";
        QTest::newRow("local in arabic-indic digits") << "٧٧٧١٢٣٤٥٦" << yemen << "967777123456";
        // A leading 967 alone does not make a number international: these nine digits still get
        // the code in front, while the twelve digits of the next row stay unchanged.
        QTest::newRow("local beginning like the code") << "967123456" << yemen << "967967123456";
        QTest::newRow("international digits") << "967777123456" << yemen << "967777123456";
        QTest::newRow("plus") << "+967 777 123 456" << yemen << "967777123456";
        // A plus or double zero means the number brings its own country code, so the 967 passed in
        // is ignored and 966 stays.
        QTest::newRow("plus from another country") << "+966501234567" << yemen << "966501234567";
        QTest::newRow("double zero") << "00966501234567" << yemen << "966501234567";
        QTest::newRow("code given with plus") << "777123456"
                                              << "+967"
                                              << "967777123456";
        QTest::newRow("code given with double zero") << "777123456"
                                                     << "00967"
                                                     << "967777123456";
        QTest::newRow("whatsapp id") << "967733445566@s.whatsapp.net" << yemen << "967733445566";
        QTest::newRow("whatsapp id with device") << "967733445566:12@s.whatsapp.net" << yemen << "967733445566";
        QTest::newRow("whatsapp id in capitals") << "967733445566@S.WHATSAPP.NET" << yemen << "967733445566";
        // Digits before the @ are not enough: another domain than s.whatsapp.net gives an empty
        // result here.
        QTest::newRow("group id") << "120363025555555555@g.us" << yemen << "";
        QTest::newRow("placeholder text") << "الرقم المرسل" << yemen << "";
        QTest::newRow("letters among digits") << "77712abc3456" << yemen << "";
        QTest::newRow("two plus signs") << "++967777123456" << yemen << "";
        QTest::newRow("plus alone") << "+" << yemen << "";
        QTest::newRow("empty") << "" << yemen << "";
        QTest::newRow("zeros alone") << "0000" << yemen << "";
        QTest::newRow("too short") << "+96712" << yemen << "";
        QTest::newRow("too long") << "+9677771234567890" << yemen << "";
        // A local number cannot be completed without a country code, while the plus form in the
        // next row needs none.
        QTest::newRow("local without a country code") << "777123456"
                                                      << ""
                                                      << "";
        QTest::newRow("international without a country code") << "+967777123456"
                                                              << ""
                                                              << "967777123456";
    }

    void internationalNumber()
    {
        QFETCH(QString, written);
        QFETCH(QString, countryCode);
        QFETCH(QString, number);
        QCOMPARE(CustomerWhatsApp::internationalNumber(written, countryCode), number);
    }

    void chatAddressCarriesTheNumberAlone()
    {
        QCOMPARE(ClickToChat::chat(QStringLiteral("https://wa.me/"), QStringLiteral("967777123456")),
            QUrl(QStringLiteral("https://wa.me/967777123456")));
        // The base may come without its closing slash and must still give the same address.
        QCOMPARE(ClickToChat::chat(QStringLiteral("https://wa.me"), QStringLiteral("967777123456")),
            QUrl(QStringLiteral("https://wa.me/967777123456")));
    }
};

QTEST_GUILESS_MAIN(CustomerWhatsAppTest)
#include "tst_customerwhatsapp.moc"
