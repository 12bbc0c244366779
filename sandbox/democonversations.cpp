/*
 * Fills the conversation tables for two demo merchants with messages dated back from the present
 * moment. Small helpers build a message for each kind of sender and write its time in one of four
 * forms, and loops pick texts, senders and odd cases from their counters, so each run gives the
 * same pattern. Pictures are stored first, because the messages carry their addresses. The
 * merchants are looked up by session, so their accounts must exist before this runs.
 */
#include "democonversations.h"

#include "conversationstore.h"
#include "demodata.h"
#include "demoimage.h"
#include "sandboxstore.h"

#include <QColor>
#include <QDateTime>

namespace {
using Message = ConversationStore::Message;

// The backend writes times with and without a zone, with and without milliseconds.
QString timeText(const QDateTime &utc, int form)
{
    // For 12:00 UTC, form 0 ends in 12:00:00Z, form 1 in 12:00:00 with no zone though it is still
    // UTC, form 2 in 12:00:00.000Z, and form 3 in 15:00:00+03:00. Callers can pass a running
    // counter, as the remainder picks the form.
    switch (form % 4) {
    case 0:
        return utc.toString("yyyy-MM-ddTHH:mm:ssZ");
    case 1:
        return utc.toString("yyyy-MM-ddTHH:mm:ss");
    case 2:
        return utc.toString("yyyy-MM-ddTHH:mm:ss.zzzZ");
    default:
        return utc.toOffsetFromUtc(3 * 3600).toString(Qt::ISODate);
    }
}

// The three senders differ only in the last two values, fromAi and isMerchant; with both false the
// message is the customer's. The values are given by position, so they depend on the order of the
// fields in Message.
Message customerSays(const QString &customer, const QString &text, const QDateTime &at, int form)
{
    return { customer, text, "text", {}, timeText(at, form), false, false };
}

Message aiSays(const QString &customer, const QString &text, const QDateTime &at, int form)
{
    return { customer, text, "text", {}, timeText(at, form), true, false };
}

Message merchantSays(const QString &customer, const QString &text, const QDateTime &at, int form)
{
    return { customer, text, "text", {}, timeText(at, form), false, true };
}

// Each entry is answered by the one at the same index in `answers`. The loops below pick with a
// remainder of 8, so both lists need at least eight entries, and further ones would not be used
// until that number changes.
const char *const questions[] = {
    "السلام عليكم، كم سعر آيفون 15 برو؟",
    "هل عندكم شاحن سامسونج أصلي 45 واط؟",
    "متى تفتحون اليوم؟",
    "أبغى جوال بسعر متوسط للدراسة",
    "هل التوصيل متاح إلى عدن؟",
    "كم الضمان على الأجهزة المستعملة؟",
    "عندكم سماعات بلوتوث؟",
    "هل يمكن الدفع عبر جوالي؟",
};
const char *const answers[] = {
    "وعليكم السلام! سعر آيفون 15 برو 256 جيجا هو 1150$، متوفر بثلاثة ألوان.",
    "نعم متوفر الشاحن الأصلي بسعر 25$، ويشحن جالكسي S24 بالكامل في ساعة تقريباً.",
    "نفتح من 9 صباحاً حتى 10 مساءً طوال أيام الأسبوع عدا الجمعة صباحاً.",
    "أنصحك بـ *ريدمي نوت 13*: شاشة ممتازة وبطارية تدوم يومين، سعره 210$.",
    "نعم، نوصل إلى عدن خلال يومين عمل.",
    "الأجهزة الجديدة ضمان سنة، والمستعمل أسبوع فحص.",
    "نعم، عندنا سماعات أنكر وسامسونج من 15$ إلى 120$.",
    "أكيد، نقبل جوالي وجيب وفلوسك والحوالة البنكية.",
};

// The customer everyone opens first: a long exchange with pictures, formatting marks and text that looks like
// markup, most recent of all.
void seedLongConversation(ConversationStore &conversations,
    qint64 merchantId,
    const QDateTime &now,
    const QStringList &pictures)
{
    // `pictures` must not be empty: its size is a divisor below and its first entry is used.
    const QString customer = "967771000001";
    // Sixty messages 150 seconds apart cover two and a half hours, so the closing ones fall about
    // half an hour before now. The newest dated customer of seedPhoneShopCustomers last spoke 80
    // minutes ago, which keeps this conversation on top.
    const QDateTime start = now.addSecs(-3 * 3600);
    for (int i = 0; i < 60; ++i) {
        const QDateTime at = start.addSecs(i * 150);
        const int topic = i % 8;
        // Senders go in threes: customer, AI, then either the merchant or an AI picture. Of the
        // third places, 2, 11, 20 and so on are the merchant's, while 5 and 8 carry pictures.
        if (i % 3 == 0)
            conversations.addMessage(merchantId, customerSays(customer, questions[topic], at, i));
        else if (i % 3 == 1)
            conversations.addMessage(merchantId, aiSays(customer, answers[topic], at, i));
        else if (i % 9 == 2)
            conversations.addMessage(merchantId,
                merchantSays(customer, "تم، جهزنا طلبك وبيوصلك المندوب اليوم 👍", at, i));
        else {
            Message picture = aiSays(customer, "هذه صورة المنتج المطلوب:", at, i);
            picture.imageUrl = pictures[i % pictures.size()];
            conversations.addMessage(merchantId, picture);
        }
    }
    const QDateTime last = start.addSecs(60 * 150);
    // A picture without any text, to show that case as well.
    Message photo = customerSays(customer, {}, last, 0);
    photo.imageUrl = pictures.front();
    conversations.addMessage(merchantId, photo);
    // The text mixes Markdown marks, an HTML tag and line breaks, so a viewer that treats customer
    // text as markup shows it.
    conversations.addMessage(merchantId,
        customerSays(customer,
            "**عاجل**: أبغى نفس هذا [الموديل] بس لون أزرق <b>اليوم</b>\n- مع شاحن\n- مع سماعة\n* وكفر _شفاف_",
            last.addSecs(30),
            1));
    conversations.addMessage(merchantId,
        aiSays(customer, "أكيد! اللون الأزرق متوفر ~~نفد~~ وصل اليوم.", last.addSecs(60), 2));
    // Stored before the messages above but written earlier: the viewer sorts by time, not by arrival.
    conversations.addMessage(merchantId,
        customerSays(customer, "مرحبا، أول رسالة في المحادثة", start.addSecs(-600), 3));
}

void seedPhoneShopCustomers(ConversationStore &conversations, qint64 merchantId, const QDateTime &now)
{
    // 7 and 36 share no factor, so k takes each value from 0 to 35 exactly once: 0, 7, 14, 21, 28,
    // 35, 6 and on.
    for (int n = 0; n < 36; ++n) {
        // Stored in an order unrelated to their times, so the newest-first sort shows.
        const int k = (n * 7) % 36;
        const QString customer
            = k % 5 == 0 ? QString("9677%1@s.whatsapp.net").arg(20000000 + k) : QString("9677%1").arg(30000000 + k);
        // Customers lie 90 minutes apart, from an hour and a half ago for k = 0 to 54 hours ago
        // for k = 35.
        const QDateTime asked = now.addSecs(-(k + 1) * 5400);
        const int topic = k % 8;
        Message question = customerSays(customer, questions[topic], asked, k);
        // One question goes out under the misspelt key, so readers that know only "text" would
        // show it empty.
        if (k == 7)
            question.textKey = "massge";
        // Only the question gets the padded id; the answer keeps the plain one. The two belong to
        // one contact only where ids are trimmed.
        if (k == 11)
            question.customerId = "  " + customer + " ";
        conversations.addMessage(merchantId, question);
        // k + 1 gives the answer another time form than its question, so a single conversation
        // already mixes forms.
        conversations.addMessage(merchantId, aiSays(customer, answers[topic], asked.addSecs(20), k + 1));
        if (k % 6 == 0)
            conversations.addMessage(merchantId,
                merchantSays(customer, "أهلاً بك، أنا صاحب المحل، تفضل زورنا 🌹", asked.addSecs(600), k));
        if (k == 13) {
            // Nothing to draw, but still the customer's latest message.
            conversations.addMessage(merchantId, customerSays(customer, {}, asked.addSecs(900), 0));
        }
    }
    // No customer: left out of the contacts.
    conversations.addMessage(merchantId, customerSays("  ", "رسالة بلا عميل", now, 0));
}

void seedShowroomCustomers(ConversationStore &conversations, qint64 merchantId, const QDateTime &now)
{
    const QString first = "967733400001";
    const QString second = "967733400002";
    conversations.addMessage(merchantId, customerSays(first, "كم سعر الكامري 2021؟", now.addSecs(-7200), 0));
    conversations.addMessage(merchantId, aiSays(first, "سعرها 18500$، فحص وكالة وبدون حوادث.", now.addSecs(-7180), 1));
    // Two days old, with the reply an hour later, so this contact sorts well below the first.
    conversations.addMessage(merchantId, customerSays(second, "هل التقسيط متاح؟", now.addDays(-2), 2));
    conversations.addMessage(merchantId,
        merchantSays(second, "نعم، تواصل معنا على رقم الإدارة.", now.addDays(-2).addSecs(3600), 3));
}
}

// Wipes the conversations of every merchant, not only the two filled here. It opens no transaction
// itself, so the caller's has to cover it.
void DemoConversations::seed(SandboxStore &store)
{
    ConversationStore conversations(store);
    conversations.recreateSchema();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // A merchant that is not found is passed over, and the other one is still filled.
    if (const auto shop = store.merchantBySession("demo-session-0001")) {
        // Each entry is the address of a stored file; the first also serves as the customer's own
        // photo in the long conversation.
        const QStringList pictures {
            DemoData::storeDemoFile(store,
                "products_images",
                shop->phone,
                DemoImage::png(QColor("#0ea5e9"), QColor("#1e3a8a"))),
            DemoData::storeDemoFile(store,
                "products_images",
                shop->phone,
                DemoImage::jpeg(QColor("#f97316"), QColor("#fde68a"))),
            DemoData::storeDemoFile(store,
                "products_images",
                shop->phone,
                DemoImage::png(QColor("#16a34a"), QColor("#bbf7d0"))),
        };
        seedPhoneShopCustomers(conversations, shop->id, now);
        seedLongConversation(conversations, shop->id, now, pictures);
        conversations.setAttractionMessage(shop->id, "📱 أحدث الجوالات بأفضل الأسعار مع ضمان سنة وتوصيل سريع!");
    }
    if (const auto showroom = store.merchantBySession("demo-session-0003"))
        seedShowroomCustomers(conversations, showroom->id, now);
}
