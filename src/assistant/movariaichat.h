#pragma once

#include "assistantentry.h"
#include "chathistory.h"
#include "datafolder.h"
#include "usagelimits.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqml.h>
#include <functional>
#include <nlohmann/json.hpp>

class ApiManager;
struct AssistantAnswer;
class AssistantMetrics;
class Clock;
class HttpChannel;
class MessageListModel;
class PauseFlag;
class Platform;
class SceneTransition;
class Timer;
Q_MOC_INCLUDE("assistantmetrics.h")
Q_MOC_INCLUDE("messagelistmodel.h")

// The in-app assistant, a service of the whole run: one conversation for every context, kept in
// the history file, posted message by message to the assistant webhook with a snapshot of the
// merchant's data, under the usage limits. Its overlay lies above every screen; while it is open
// the app below is paused, while the assistant's own timers and request run on. The conversation,
// its daily count and the request out belong to the merchant signed in, and follow the sign-ins.
class MovariAiChat : public AssistantEntry {
    Q_OBJECT
    Q_PROPERTY(int current_context READ current_context NOTIFY contextChanged)
    Q_PROPERTY(bool closing READ closing NOTIFY openChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)
    Q_PROPERTY(QString status_text READ status_text NOTIFY sendingChanged)
    Q_PROPERTY(QString input_text READ input_text WRITE set_input_text NOTIFY inputChanged)
    Q_PROPERTY(bool send_enabled READ send_enabled NOTIFY inputChanged)
    Q_PROPERTY(bool input_read_only READ input_read_only NOTIFY inputChanged)
    Q_PROPERTY(QStringList chips READ chips NOTIFY chipsChanged)
    Q_PROPERTY(bool chips_collapsed READ chips_collapsed NOTIFY chipsChanged)
    // The button that folds the chips away or shows them again, and what its tooltip says it does.
    Q_PROPERTY(QString chips_toggle_text READ chips_toggle_text NOTIFY chipsChanged)
    Q_PROPERTY(QString chips_toggle_tip READ chips_toggle_tip NOTIFY chipsChanged)
    Q_PROPERTY(QVariantMap product_preview READ product_preview NOTIFY productPreviewChanged)
    Q_PROPERTY(bool about_open READ about_open NOTIFY layersChanged)
    Q_PROPERTY(bool image_viewer_open READ image_viewer_open NOTIFY layersChanged)
    Q_PROPERTY(QImage viewed_image READ viewed_image NOTIFY layersChanged)
    Q_PROPERTY(int launcher_context READ launcher_context NOTIFY launcherChanged)
    Q_PROPERTY(bool launcher_badge READ launcher_badge NOTIFY launcherChanged)
    Q_PROPERTY(UsageLimits *limits READ limits CONSTANT)
    Q_PROPERTY(MessageListModel *messages READ messages CONSTANT)
    Q_PROPERTY(AssistantMetrics *metrics READ metrics CONSTANT)
    // The virtual keyboard's height: the panel's bottom edge rides above it.
    Q_PROPERTY(qreal keyboard_height READ keyboard_height NOTIFY keyboardChanged)
    // What the about panel tells of the assistant.
    Q_PROPERTY(QString about_text READ about_text CONSTANT)
public:
    static constexpr int WEBHOOK_TIMEOUT_SECONDS = 90;
    // An answer body up to this size is read at once (a few milliseconds); a larger one on a worker.
    static constexpr qsizetype READ_IN_PLACE_BYTES = 256 * 1024;
    // The panel fades out, then shrinks: 0.3 s each. The app resumes when both ended.
    static constexpr int CLOSE_ANIMATION_MS = 600;
    static constexpr double RECHARGE_WAIT_SECONDS = 0.5;

    QString about_text() const
    {
        return QStringLiteral("Movari - AI\nالموديل: Movari.V1.0\n\nأنا مساعد افتراضي من شركة Kavora، أساعدك في إدارة "
                              "متجرك وتنميته: أقدّم لك النصائح، وأكتب لك المحتوى التسويقي، وأشرح لك استخدام منصة "
                              "Kavora، وأتابع معك حالة الموظف الذكي ومتجرك. اسألني عن كل بياناتك: المنتجات، وطلبات "
                              "العملاء، والشكاوى، والرصيد.");
    }
    static constexpr int CHIP_VIBRATION_MS = 20;
    static constexpr int COPY_VIBRATION_MS = 20;
    static constexpr int LONG_PRESS_VIBRATION_MS = 40;
    static constexpr int NO_LAUNCHER = -1;

    using ChannelFactory = std::function<HttpChannel *()>;
    struct Services {
        ApiManager *api = nullptr;
        SceneTransition *transition = nullptr;
        PauseFlag *pause = nullptr;
        Clock *clock = nullptr;
        Platform *platform = nullptr;
        QUrl webhook;
        // A fresh channel per request: a request that timed out is cancelled by dropping its channel.
        ChannelFactory newChannel;
    };

    // Reads the signed-in merchant's limits file and history and draws the history, before the first screen.
    explicit MovariAiChat(Services services, QObject *parent = nullptr);
    ~MovariAiChat() override;

    bool is_open() const override { return m_open; }
    bool closing() const { return m_closing; }
    int current_context() const { return m_context; }
    bool sending() const { return m_sending; }
    QString status_text() const;
    QString input_text() const { return m_input; }
    void set_input_text(const QString &text);
    bool send_enabled() const;
    bool input_read_only() const;
    QStringList chips() const { return m_chips; }
    bool chips_collapsed() const { return m_chipsCollapsed; }
    QString chips_toggle_text() const;
    QString chips_toggle_tip() const;
    QVariantMap product_preview() const { return m_productPreview; }
    bool about_open() const { return m_aboutOpen; }
    bool image_viewer_open() const { return !m_viewedImage.isNull(); }
    QImage viewed_image() const { return m_viewedImage; }
    int launcher_context() const;
    bool launcher_badge() const { return m_badge; }
    qreal launcher_room() const override;
    UsageLimits *limits() const { return m_limits; }
    MessageListModel *messages() const { return m_messages; }
    AssistantMetrics *metrics() const { return m_metrics; }
    qreal keyboard_height() const;
    const ChatHistory &history() const { return m_history; }

    using AssistantEntry::open_chat;
    void open_chat(Context context, const nlohmann::ordered_json &extra) override;
    void close_chat() override;
    // The back request: the image viewer and the about panel close before the overlay.
    void closeOverlay() override;

    // The send button.
    Q_INVOKABLE void send_message();
    // A chip, a button of a "buttons" message, a retry: the text goes into the input, then out.
    Q_INVOKABLE void send_quick_message(const QString &text);
    Q_INVOKABLE void press_chip(const QString &text);
    // The merchant hides the chip row, or shows it again.
    Q_INVOKABLE void toggle_chips();
    // The preview's "✕": later messages speak of no product.
    Q_INVOKABLE void leave_product_conversation();
    void update_product_reply_preview(const nlohmann::ordered_json &product);
    Q_INVOKABLE void clear_chat_history();

    Q_INVOKABLE void open_about();
    Q_INVOKABLE void close_about();
    Q_INVOKABLE void show_image_viewer(const QImage &image);
    Q_INVOKABLE void close_image_viewer();
    Q_INVOKABLE void show_toast(const QString &message);
    Q_INVOKABLE void copy_text(const QString &text) const;
    Q_INVOKABLE void long_press_feedback() const;
    // Links, "file" and "video" addresses open only for http and https; one the phone cannot open is told in a toast.
    Q_INVOKABLE bool open_address(const QString &address);
    // The limits banner's recharge button.
    Q_INVOKABLE void recharge_requested();
    // The floating button on the screens that show one.
    Q_INVOKABLE void launcher_tapped();
    // A downloaded picture took its place in a bubble: the list goes to its end.
    Q_INVOKABLE void picture_placed() { emit scroll_to_end_requested(); }
    // The window changed size: the sizes follow the screen's density again.
    Q_INVOKABLE void view_resized();

signals:
    void contextChanged();
    void sendingChanged();
    void inputChanged();
    void chipsChanged();
    void productPreviewChanged();
    void layersChanged();
    void keyboardChanged();
    // A successful answer arrived while the overlay was closed.
    void ai_reply_received();
    // A message joined the list: the view scrolls or offers "رسائل جديدة ↓".
    void message_added(bool is_user);
    void scroll_to_end_requested();
    void toast_requested(const QString &message);
    void toast_cancelled();
    // The panel shakes sideways on a hard lock.
    void shake_requested();

private:
    Services m_services;
    // Whose conversation and count are loaded: the phone signed in when they were read.
    QString m_merchantPhone;
    ChatHistory m_history;
    UsageLimits *m_limits;
    MessageListModel *m_messages;
    AssistantMetrics *m_metrics;
    Timer *m_timeout;
    QPointer<HttpChannel> m_channel;
    bool m_open = false;
    bool m_closing = false;
    int m_closeGeneration = 0;
    Context m_context = MAIN_DASHBOARD;
    nlohmann::ordered_json m_extraData = nlohmann::ordered_json::object();
    bool m_sending = false;
    QString m_lastSentText;
    QString m_input;
    QStringList m_chips;
    bool m_chipsCollapsed = false;
    bool m_chipsHiddenByMerchant = false;
    QVariantMap m_productPreview;
    bool m_aboutOpen = false;
    QImage m_viewedImage;
    bool m_badge = false;

    void add_chat_bubble(const nlohmann::ordered_json &data, bool isUser, bool persist = true, bool animate = true);
    void post(const QString &text);
    void _on_webhook_response(HttpChannel *channel, int result, int status, const QByteArray &body);
    void _on_webhook_timeout();
    void finishRequest();
    void showAnswer(const AssistantAnswer &answer);
    void failRequest(const nlohmann::ordered_json &reply);
    void apply_server_suggestions(const QStringList &suggestions);
    void setChips(const QStringList &chips);
    void setSending(bool sending);
    void setPaused(bool paused) const;
    bool validateLimits();
    void onSceneReplaced();
    void followMerchant();
    void drawHistory();
};

// The limits reach QML as the assistant's property, never made by QML.
struct UsageLimitsForeign {
    Q_GADGET
    QML_FOREIGN(UsageLimits)
    QML_ANONYMOUS
};

// The assistant as its own pages read it: the one the app published with its other services.
struct MovariAiChatSingleton {
    Q_GADGET
    QML_FOREIGN(MovariAiChat)
    QML_SINGLETON
    QML_NAMED_ELEMENT(MovariAiChat)
public:
    static MovariAiChat *create(class QQmlEngine *engine, class QJSEngine *);
};
