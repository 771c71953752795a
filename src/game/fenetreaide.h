// The help window: the program's own HTML help, with no network and no outside links.
#pragma once

#include <QTextBrowser>

class FenetreAide : public QTextBrowser
{
    Q_OBJECT
public:
    // Biggest help file read; anything longer is not ours.
    static constexpr qint64 TailleMax = 2 * 1024 * 1024;

    explicit FenetreAide(QWidget *parent = nullptr);

    // Reads `fichier`; false when it is missing, empty, not UTF-8 text, not a file or too big.
    bool charger(const QString &fichier);

protected:
    // Pictures and style sheets would come from outside the help file: nothing is fetched.
    QVariant loadResource(int type, const QUrl &nom) override;

private:
    void suivreLien(const QUrl &lien);
};
