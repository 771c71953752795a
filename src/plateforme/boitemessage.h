// Modal message boxes, behind one seam so that tests answer them without a screen.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class QMessageBox;

class BoiteMessage
{
public:
    // Styles and answers keep the numbers of the classic message-box call.
    enum Style { OkSeul = 0, OuiNonAnnuler = 3, Information = 64 };
    enum Reponse { Ok = 1, Annuler = 2, Oui = 6, Non = 7 };

    virtual ~BoiteMessage() = default;
    virtual int afficher(const QString &texte, int style, const QString &titre) = 0;
};

// The real boxes, their buttons in the game's language rather than the system's.
class BoiteMessageQt : public BoiteMessage
{
public:
    explicit BoiteMessageQt(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }
    int afficher(const QString &texte, int style, const QString &titre) override;

    // The box as it will show, buttons and icon in place, not yet shown.
    static std::unique_ptr<QMessageBox> preparer(const QString &texte, int style,
                                                 const QString &titre, QWidget *parent = nullptr);
    // The answer number of the button that closed the box.
    static int reponse(const QMessageBox &boite);

private:
    QPointer<QWidget> m_parent;
};
