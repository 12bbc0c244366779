#pragma once

#include "choicemodel.h"
#include "screenpart.h"
#include "signinfield.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The fields only a registration asks for: the owner and the business, the sector, the
// password's confirmation, and the security question with its answer. The number and the
// password belong to both modes and stay with the login screen, which checks this part before
// it sends a registration.
class RegistrationForm : public ScreenPart {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the login screen's controller")
    Q_PROPERTY(ChoiceModel *sectors READ sectors CONSTANT)
    Q_PROPERTY(ChoiceModel *questions READ questions CONSTANT)
    Q_PROPERTY(int sectorIndex READ sectorIndex WRITE setSectorIndex NOTIFY formChanged)
    Q_PROPERTY(int questionIndex READ questionIndex WRITE setQuestionIndex NOTIFY formChanged)
    Q_PROPERTY(QString owner_name READ owner_name WRITE setOwnerName NOTIFY formChanged)
    Q_PROPERTY(QString business_name READ business_name WRITE setBusinessName NOTIFY formChanged)
    Q_PROPERTY(QString security_answer READ security_answer WRITE setSecurityAnswer NOTIFY formChanged)
    Q_PROPERTY(QString password_confirm READ password_confirm NOTIFY passwordConfirmChanged)
public:
    // What the registration sends of these fields.
    struct Details {
        QString owner_name;
        QString business_name;
        QString sector;
        int question_index = 0;
        QString security_answer;
    };

    explicit RegistrationForm(QObject *parent = nullptr);

    ChoiceModel *sectors() { return &m_sectors; }
    ChoiceModel *questions() { return &m_questions; }
    int sectorIndex() const { return m_sectorIndex; }
    void setSectorIndex(int index);
    int questionIndex() const { return m_questionIndex; }
    void setQuestionIndex(int index);
    QString owner_name() const { return m_ownerName; }
    void setOwnerName(const QString &text);
    QString business_name() const { return m_businessName; }
    void setBusinessName(const QString &text);
    QString security_answer() const { return m_securityAnswer; }
    void setSecurityAnswer(const QString &text);
    QString password_confirm() const { return m_passwordConfirm; }

    Q_INVOKABLE void editPasswordConfirm(const QString &text, int caret);

    // Why a registration cannot go out with the form's trimmed number and password: a field left
    // empty or on its prompt, or a confirmation that differs; with the fields the text names.
    struct Refusal {
        QString text;
        unsigned fields;
    };
    std::optional<Refusal> refusal(const QString &phone, const QString &password) const;
    Details details() const;

signals:
    void formChanged();
    void passwordConfirmChanged();
    // The merchant changed this field: an error that names it is answered.
    void fieldEdited(SignInField field);
    // The page moves the caret after the field got its cleaned text back.
    void passwordConfirmCaretRequested(int position);

protected:
    // The fields need no service.
    void onAttached() override { }

private:
    // Every field the merchant sets through its property: a new value is held and announced as an edit.
    template <typename Value> void edit(Value &held, const Value &value, SignInField field);

    ChoiceModel m_sectors;
    ChoiceModel m_questions;
    int m_sectorIndex = 0;
    int m_questionIndex = 0;
    QString m_ownerName;
    QString m_businessName;
    QString m_securityAnswer;
    QString m_passwordConfirm;
};
