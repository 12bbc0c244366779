#pragma once

#include "productlisttexts.h"
#include "screenpart.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

class Timer;

// The confirmation before a product is deleted, and the wait for the backend's outcome: the
// buttons are disabled while the request is out, a refusal or a request that ended without an
// answer offers the retry with the same product, and the wait always ends.
class ProductDeleteDialog : public ScreenPart {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the products list")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool waiting READ waiting NOTIFY changed)
    // A successful delete removes the dialog at once, without its fade.
    Q_PROPERTY(bool closesAtOnce READ closesAtOnce NOTIFY closesAtOnceChanged)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString body READ body NOTIFY changed)
    Q_PROPERTY(QString confirmText READ confirmText NOTIFY changed)
    Q_PROPERTY(QString cancelText READ cancelText NOTIFY changed)
    Q_PROPERTY(bool buttonsEnabled READ buttonsEnabled NOTIFY changed)
public:
    using State = ProductListTexts::DeleteDialogState;

    explicit ProductDeleteDialog(QObject *parent = nullptr);
    ~ProductDeleteDialog() override;

    bool shown() const { return m_shown; }
    bool waiting() const { return m_state == State::Deleting; }
    bool closesAtOnce() const { return m_closesAtOnce; }
    State state() const { return m_state; }
    qint64 productId() const { return m_productId; }
    QString title() const;
    QString body() const;
    QString confirmText() const { return m_texts.confirmButton; }
    QString cancelText() const { return m_texts.cancelButton; }
    bool buttonsEnabled() const { return m_texts.buttonsEnabled; }

    void open(qint64 productId);
    // "نعم، احذف", and after a failure "إعادة المحاولة": the same product again.
    Q_INVOKABLE void confirm();
    // "إلغاء الأمر", and the back request; a wait it ends is dropped.
    Q_INVOKABLE void close();

signals:
    void changed();
    // Apart from changed(), and sent before it: the dialog's fade must be known before it is told
    // it is no longer shown, and one signal for both leaves their order to QML's bindings.
    void closesAtOnceChanged();
    // The wait for a delete ended: deleted, or not (refused, failed, or the dialog was closed).
    void deleteEnded(bool deleted, qint64 productId);

protected:
    void onAttached() override;

private:
    std::unique_ptr<Timer> m_waitLimit;
    ProductListTexts::DeleteDialogTexts m_texts;
    State m_state = State::Confirming;
    qint64 m_productId = 0;
    // Tells a late check of an earlier attempt from the present one.
    int m_attempt = 0;
    bool m_shown = false;
    bool m_hasFailed = false;
    bool m_closesAtOnce = false;

    void setState(State state);
    void setClosesAtOnce(bool closesAtOnce);
    void _on_product_action_finished(bool success, const QString &action_type);
    void _on_global_data_updated(bool success);
    void failWaiting();
    int waitLimitMs() const;
};
