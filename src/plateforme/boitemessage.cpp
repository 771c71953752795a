// Real message boxes for the program.
#include "plateforme/boitemessage.h"

#include "plateforme/annonces.h"
#include "plateforme/fenetres.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

namespace {

// A text taller or wider than the screen, a long list of files say, scrolls inside a box that
// fits the screen's usable area, its buttons on screen.
void tenirSurLEcran(QMessageBox &boite, const QWidget *parent)
{
    const QScreen *ecran = parent ? parent->screen() : QGuiApplication::primaryScreen();
    auto *libelle = boite.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    auto *grille = qobject_cast<QGridLayout *>(boite.layout());
    if (ecran == nullptr || libelle == nullptr || grille == nullptr)
        return;
    const QSize zone = ecran->availableGeometry().size();
    const QSize voulue = boite.sizeHint();
    if (voulue.width() <= zone.width() && voulue.height() <= zone.height())
        return;
    int ligne = 0;
    int colonne = 0;
    int lignes = 0;
    int colonnes = 0;
    grille->getItemPosition(grille->indexOf(libelle), &ligne, &colonne, &lignes, &colonnes);
    grille->removeWidget(libelle);
    auto *defilement = new QScrollArea;
    defilement->setObjectName(QStringLiteral("defilement"));
    defilement->setFrameShape(QFrame::NoFrame);
    defilement->setWidgetResizable(true);
    defilement->setWidget(libelle);
    grille->addWidget(defilement, ligne, colonne, lignes, colonnes);
    // The text's room is what the box's other parts leave of the screen, no more than it needs.
    const QSize texte = libelle->sizeHint();
    const QSize autour = voulue - texte;
    const int barre = defilement->verticalScrollBar()->sizeHint().width();
    defilement->setFixedSize(std::min(texte.width() + barre, zone.width() - autour.width()),
                             std::min(texte.height(), zone.height() - autour.height()));
}

} // namespace

int BoiteMessageQt::afficher(const QString &texte, int style, const QString &titre)
{
    const std::unique_ptr<QMessageBox> boite = preparer(texte, style, titre, m_parent);
    // What led to the box is heard before the box.
    annonces::publierAvantUneBoite();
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
        QPushButton *oui = boite->addButton(QCoreApplication::translate("BoiteMessage", "&Oui"),
                                            QMessageBox::YesRole);
        boite->addButton(QCoreApplication::translate("BoiteMessage", "&Non"), QMessageBox::NoRole);
        QPushButton *annuler = boite->addButton(
            QCoreApplication::translate("BoiteMessage", "Annuler"), QMessageBox::RejectRole);
        boite->setDefaultButton(oui);
        boite->setEscapeButton(annuler);
    } else {
        QPushButton *ok = boite->addButton(QCoreApplication::translate("BoiteMessage", "OK"),
                                           QMessageBox::AcceptRole);
        boite->setDefaultButton(ok);
        boite->setEscapeButton(ok);
    }
    // A screen reader names the box by its title, then reads its text: Qt 6.11 would name it by
    // its text, which the reader then says twice.
    boite->setAccessibleName(titre);
    // The box fixes its own size; a window manager may still make it full screen, which would
    // only carry it into the screen's corner.
    fenetres::refuserEtats(boite.get(), Qt::WindowMaximized | Qt::WindowFullScreen);
    tenirSurLEcran(*boite, parent);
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
    // Annuler's RejectRole lands here too.
    default:
        break;
    }
    // Closed with no button: the escape button's answer.
    QAbstractButton *echap = boite.escapeButton();
    // A lone OK is its own escape button, so closing that box gives 1; with three buttons the
    // escape is Annuler, giving 2.
    return echap && boite.buttonRole(echap) == QMessageBox::AcceptRole ? Ok : Annuler;
}
