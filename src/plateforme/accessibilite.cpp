// Buttons as screen readers meet them.
#include "plateforme/accessibilite.h"

#include "plateforme/pressions.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QKeySequence>
#include <QLoggingCategory>
#include <QPushButton>
#include <QRadioButton>

namespace accessibilite {

namespace {

// Qt's own interface toggles a check box or an option button without clicking it: the clock
// would not hear of its pause box, and an option already chosen would do nothing.
class BoutonAccessible : public QAccessibleWidget
{
public:
    explicit BoutonAccessible(QAbstractButton *b) : QAccessibleWidget(b) {}

    QAccessible::Role role() const override
    {
        if (!bouton()->isCheckable())
            return QAccessible::Button;
        return bouton()->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const QAbstractButton *b = bouton();
        s.checkable = b->isCheckable();
        s.checked = b->isChecked();
        if (const auto *c = qobject_cast<const QCheckBox *>(b))
            s.checkStateMixed = c->checkState() == Qt::PartiallyChecked;
        s.pressed = b->isDown();
        if (const auto *p = qobject_cast<const QPushButton *>(b))
            s.defaultButton = p->isDefault();
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        QString texte = QAccessibleWidget::text(t);
        if (!texte.isEmpty())
            return texte;
        if (t == QAccessible::Name)
            return sansEsperluettes(bouton()->text());
        if (t == QAccessible::Accelerator)
            return QKeySequence::mnemonic(bouton()->text()).toString(QKeySequence::NativeText);
        return texte;
    }

    QStringList actionNames() const override
    {
        QStringList noms;
        if (widget()->isEnabled()) {
            if (bouton()->isCheckable())
                noms << toggleAction();
            noms << pressAction();
        }
        return noms + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action != pressAction() && action != toggleAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // Input like a click, held back as a click is while a sound is waited for, and kept
        // from a window that a box blocks.
        if (widget()->isEnabled()) {
            QAbstractButton *b = bouton();
            pressions::presser(b, b, [b] { b->click(); });
        }
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction() && !bouton()->shortcut().isEmpty())
            return {bouton()->shortcut().toString(QKeySequence::NativeText)};
        return {};
    }

private:
    QAbstractButton *bouton() const { return static_cast<QAbstractButton *>(widget()); }

    // "&Oui" is read "Oui", and "&&" is an ampersand.
    static QString sansEsperluettes(const QString &texte)
    {
        QString sans;
        sans.reserve(texte.size());
        for (qsizetype i = 0; i < texte.size(); ++i) {
            if (texte[i] == u'&' && ++i == texte.size())
                break;
            sans += texte[i];
        }
        return sans;
    }
};

QAccessibleInterface *fabrique(const QString &classe, QObject *objet)
{
    // Tool buttons and other kinds keep Qt's own interfaces.
    if (classe == QLatin1String("QPushButton") || classe == QLatin1String("QCheckBox")
        || classe == QLatin1String("QRadioButton"))
        return new BoutonAccessible(static_cast<QAbstractButton *>(objet));
    return nullptr;
}

QtMessageHandler &messagesPrecedents()
{
    static QtMessageHandler precedent = nullptr;
    return precedent;
}

// Qt 6.4 writes a line, in no category, for each key that a screen reader is slow to answer, and
// then hands the key to the program itself: a reader that lags behind (a busy machine) does so
// for every key of a game.
void filtrerMessages(QtMsgType type, const QMessageLogContext &contexte, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QSpiApplication::keyEventError")))
        return;
    if (messagesPrecedents())
        messagesPrecedents()(type, contexte, message);
}

} // namespace

void installer()
{
    // Qt writes a line for each request of a screen reader that it cannot answer, about an
    // object gone (a closed box) or an event it does not know, and a reader repeats such a
    // request thousands of times in a game. QT_LOGGING_RULES can still show them.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.accessibility.atspi.warning=false"));
    static const bool filtre
        = (messagesPrecedents() = qInstallMessageHandler(&filtrerMessages), true);
    Q_UNUSED(filtre);
    static const bool installee = (QAccessible::installFactory(fabrique), true);
    Q_UNUSED(installee);
    pressions::installerEntreesDeMenu();
}

} // namespace accessibilite
