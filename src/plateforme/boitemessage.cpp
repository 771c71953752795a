// Real message boxes for the program.
#include "plateforme/boitemessage.h"

#include <QMessageBox>
#include <QPushButton>

int BoiteMessageQt::afficher(const QString &texte, int style, const QString &titre)
{
    QMessageBox boite(m_parent);
    boite.setWindowTitle(titre);
    boite.setText(texte);
    boite.setIcon(style == Information ? QMessageBox::Information : QMessageBox::NoIcon);

    if (style == OuiNonAnnuler) {
        QPushButton *oui = boite.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
        QPushButton *non = boite.addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
        QPushButton *annuler = boite.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
        boite.setDefaultButton(oui);
        boite.setEscapeButton(annuler);
        boite.exec();
        if (boite.clickedButton() == oui)
            return Oui;
        if (boite.clickedButton() == non)
            return Non;
        return Annuler;
    }
    QPushButton *ok = boite.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    boite.setDefaultButton(ok);
    boite.setEscapeButton(ok);
    boite.exec();
    return Ok;
}
