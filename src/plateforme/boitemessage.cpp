// Real message boxes for the program.
#include "plateforme/boitemessage.h"

#include "plateforme/annonces.h"
#include "plateforme/fenetres.h"

#include <QMessageBox>
#include <QPushButton>

int BoiteMessageQt::afficher(const QString &texte, int style, const QString &titre)
{
    const std::unique_ptr<QMessageBox> boite = preparer(texte, style, titre, m_parent);
    // What led to the box is heard before the box.
    accessibilite::publierAvantUneBoite();
    boite->exec();
    return reponse(*boite);
}

std::unique_ptr<QMessageBox> BoiteMessageQt::preparer(const QString &texte, int style,
                                                      const QString &titre, QWidget *parent)
{
    auto boite = std::make_unique<QMessageBox>(parent);
    boite->setWindowTitle(titre);
    boite->setText(texte);
    boite->setIcon(style == Information ? QMessageBox::Information : QMessageBox::NoIcon);
    if (style == OuiNonAnnuler) {
        QPushButton *oui = boite->addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
        boite->addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
        QPushButton *annuler = boite->addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
        boite->setDefaultButton(oui);
        boite->setEscapeButton(annuler);
    } else {
        QPushButton *ok = boite->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        boite->setDefaultButton(ok);
        boite->setEscapeButton(ok);
    }
    // A screen reader names the box by its title, then reads its text: Qt 6.11 would name it by
    // its text, which the reader then says twice.
    boite->setAccessibleName(titre);
    // The box fixes its own size; a window manager may still make it full screen, which would
    // only carry it into the screen's corner.
    fenetres::refuserEtats(boite.get(), Qt::WindowMaximized | Qt::WindowFullScreen);
    return boite;
}

int BoiteMessageQt::reponse(const QMessageBox &boite)
{
    switch (boite.buttonRole(boite.clickedButton())) {
    case QMessageBox::YesRole:
        return Oui;
    case QMessageBox::NoRole:
        return Non;
    case QMessageBox::AcceptRole:
        return Ok;
    default:
        break;
    }
    // Closed with no button: the escape button's answer.
    QAbstractButton *echap = boite.escapeButton();
    return echap && boite.buttonRole(echap) == QMessageBox::AcceptRole ? Ok : Annuler;
}
