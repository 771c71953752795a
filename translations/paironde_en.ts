<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>Affichage</name>
    <message>
        <source>Paironde : impossible d&apos;ouvrir l&apos;affichage Wayland « %1 ».
</source>
        <translation>Paironde: cannot open the Wayland display “%1”.
</translation>
    </message>
    <message>
        <source>Paironde : impossible d&apos;ouvrir l&apos;affichage de la plateforme « %1 ».
</source>
        <translation>Paironde: cannot open the display of the platform “%1”.
</translation>
    </message>
    <message>
        <source>Paironde : impossible d&apos;ouvrir un affichage : la variable DISPLAY n&apos;est pas définie.
</source>
        <translation>Paironde: cannot open a display: the DISPLAY variable is not set.
</translation>
    </message>
    <message>
        <source>Paironde : impossible d&apos;ouvrir l&apos;affichage « %1 ».
</source>
        <translation>Paironde: cannot open the display “%1”.
</translation>
    </message>
</context>
<context>
    <name>Fichiers</name>
    <message>
        <source>Le dossier des fichiers du jeu, « %1 », ne peut pas être lu : %2.</source>
        <translation>The game&apos;s files folder, “%1”, cannot be read: %2.</translation>
    </message>
    <message>
        <source>ses droits d&apos;accès l&apos;interdisent</source>
        <translation>its permissions forbid it</translation>
    </message>
    <message>
        <source>il n&apos;existe pas</source>
        <translation>it does not exist</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un dossier</source>
        <translation>it is not a folder</translation>
    </message>
    <message>
        <source>ses liens symboliques tournent en rond</source>
        <translation>its symbolic links go round in a loop</translation>
    </message>
    <message>
        <source>son nom est trop long</source>
        <translation>its name is too long</translation>
    </message>
    <message>
        <source>le système refuse de l&apos;ouvrir (%1)</source>
        <translation>the system refuses to open it (%1)</translation>
    </message>
</context>
<context>
    <name>LigneCommande</name>
    <message>
        <source>Usage : paironde [option]
Paironde, le jeu des paires : quarante cartes, vingt paires à retrouver.

Options :
  -h, --help      affiche cette aide et quitte
  -v, --version   affiche la version et quitte

Les options de Qt (-platform, -display, -style...) sont aussi acceptées.
</source>
        <translation>Usage: paironde [option]
Paironde, the game of pairs: forty cards, twenty pairs to find.

Options:
  -h, --help      show this help and quit
  -v, --version   show the version and quit

Qt&apos;s options (-platform, -display, -style...) are accepted too.
</translation>
    </message>
    <message>
        <source>paironde : %1 (paironde --help pour l&apos;usage)
</source>
        <translation>paironde: %1 (paironde --help for the usage)
</translation>
    </message>
    <message>
        <source>option inconnue « %1 »</source>
        <translation>unknown option “%1”</translation>
    </message>
    <message>
        <source>l&apos;option « %1 » attend une valeur</source>
        <translation>the option “%1” needs a value</translation>
    </message>
    <message>
        <source>argument inattendu « %1 »</source>
        <translation>unexpected argument “%1”</translation>
    </message>
</context>
<context>
    <name>Limites</name>
    <message>
        <source>Paironde : le système ne permet d&apos;ouvrir que %1 fichier(s) de plus, il en faut au moins %2 pour démarrer.
</source>
        <translation>Paironde: the system lets the game open only %1 more file(s), and it needs at least %2 to start.
</translation>
    </message>
</context>
</TS>
