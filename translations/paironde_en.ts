<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../src/about/aboutbox.cpp" line="+170"/>
        <source>Le jeu des paires</source>
        <translation>The game of pairs</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Paironde v2.0
Le jeu des paires

Écrit par Tobrel KANDIZ

Dessins et sons : faits par le programme lui-même
Logiciel libre, sans garantie</source>
        <translation>Paironde v2.0
The game of pairs

By Tobrel KANDIZ

Pictures and sounds: made by the program itself
Free software, no warranty</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Un éventail de cartes du jeu</source>
        <translation>A fan of the game&apos;s cards</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Une carte face visible</source>
        <translation>A card, face up</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Une carte face cachée</source>
        <translation>A card, face down</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Affichage</name>
    <message>
        <location filename="../src/socle/affichage.cpp" line="+73"/>
        <source>Paironde : impossible d&apos;ouvrir l&apos;affichage Wayland « %1 ».
</source>
        <translation>Paironde: cannot open the Wayland display “%1”.
</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Paironde : impossible d&apos;ouvrir l&apos;affichage de la plateforme « %1 ».
</source>
        <translation>Paironde: cannot open the display of the platform “%1”.
</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Paironde : impossible d&apos;ouvrir un affichage : la variable DISPLAY n&apos;est pas définie.
</source>
        <translation>Paironde: cannot open a display: the DISPLAY variable is not set.
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paironde : impossible d&apos;ouvrir l&apos;affichage « %1 ».
</source>
        <translation>Paironde: cannot open the display “%1”.
</translation>
    </message>
</context>
<context>
    <name>BoiteMessage</name>
    <message>
        <location filename="../src/plateforme/boitemessage.cpp" line="+72"/>
        <source>&amp;Oui</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Non</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FenetreAide</name>
    <message>
        <location filename="../src/game/aide/fenetreaide.cpp" line="+39"/>
        <source>Aide de Paironde</source>
        <translation>Paironde Help</translation>
    </message>
    <message>
        <location line="+130"/>
        <location line="+59"/>
        <source>%1, lien</source>
        <translation>%1, link</translation>
    </message>
</context>
<context>
    <name>Fichiers</name>
    <message>
        <location filename="../src/socle/fichiers.cpp" line="+102"/>
        <source>Le dossier des fichiers du jeu, « %1 », ne peut pas être lu : %2.</source>
        <translation>The game&apos;s files folder, “%1”, cannot be read: %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>ses droits d&apos;accès l&apos;interdisent</source>
        <translation>its permissions forbid it</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>il n&apos;existe pas</source>
        <translation>it does not exist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ce n&apos;est pas un dossier</source>
        <translation>it is not a folder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ses liens symboliques tournent en rond</source>
        <translation>its symbolic links go round in a loop</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>son nom est trop long</source>
        <translation>its name is too long</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>le système refuse de l&apos;ouvrir (%1)</source>
        <translation>the system refuses to open it (%1)</translation>
    </message>
</context>
<context>
    <name>GrilleAccessible</name>
    <message>
        <location filename="../src/game/grilleaccessible.cpp" line="+68"/>
        <source>Plateau</source>
        <translation>Board</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Colonne %1</source>
        <translation>Column %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rangée %1</source>
        <translation>Row %1</translation>
    </message>
</context>
<context>
    <name>Jeu</name>
    <message>
        <location filename="../src/game/jeu.cpp" line="+130"/>
        <source>Difficile</source>
        <translation>Hard</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Facile</source>
        <translation>Easy</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tricher</source>
        <translation>Cheat</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recommencer</source>
        <translation>Restart</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Ligne d&apos;état</source>
        <translation>Status line</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+36"/>
        <location line="+1"/>
        <source>Heure courante</source>
        <translation>Current time</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>Pts</source>
        <translation>Pts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temps de jeu</source>
        <translation>Playing time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coup1</source>
        <translation>Move1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Voici votre score</source>
        <translation>Your score</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nombre de coups éffectués</source>
        <translation>Number of moves made</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temps depuis le début de la partie</source>
        <translation>Time since the start of the game</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vous pouvez faire une petite pause !</source>
        <translation>You can take a short break!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retourner toutes les cartes !</source>
        <translation>Turn all the cards over!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Commencer une nouvelle partie !</source>
        <translation>Start a new game!</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Le niveau de difficulté</source>
        <translation>The difficulty level</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cartes a retourner</source>
        <translation>Cards to turn over</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>%1

Le jeu remplace ses images par des dessins simples et reste jouable.</source>
        <translation>%1

The game replaces its pictures with simple drawings and stays playable.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Le système ne laisse pas le jeu ouvrir assez de fichiers pour lire ces images :

%1

Le jeu les remplace par des dessins simples et reste jouable.</source>
        <translation>The system does not let the game open enough files to read these pictures:

%1

The game replaces them with simple drawings and stays playable.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ces images du jeu sont introuvables ou illisibles :

%1

Le jeu les remplace par des dessins simples et reste jouable.</source>
        <translation>These pictures of the game cannot be found or read:

%1

The game replaces them with simple drawings and stays playable.</translation>
    </message>
    <message>
        <location line="+81"/>
        <location line="+151"/>
        <source>Coup %1</source>
        <translation>Move %1</translation>
    </message>
    <message>
        <location line="-141"/>
        <source>Vous avez gagné, pour rejouer, appuyez sur recommencer </source>
        <translation>You have won! To play again, press Restart.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bravo !</source>
        <translation>Well done!</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Indiquez en 1er le niveau de difficulte !</source>
        <translation>Choose the difficulty level first!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attention !</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Voulez-vous vraiment recommencer ?</source>
        <translation>Do you really want to restart?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attention</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Le fichier d&apos;aide « %1 » est introuvable ou illisible.
Le jeu continue sans son aide.</source>
        <translation>The help file “%1” cannot be found or read.
The game goes on without its help.</translation>
    </message>
</context>
<context>
    <name>LecteurMedia</name>
    <message>
        <location filename="../src/media/lecteurmedia.cpp" line="+70"/>
        <source>%1 [Commande: %2]</source>
        <translation>%1 [Command: %2]</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Erreur MCI</source>
        <translation>MCI error</translation>
    </message>
</context>
<context>
    <name>LigneCommande</name>
    <message>
        <location filename="../src/socle/lignecommande.cpp" line="+35"/>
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
        <location line="+16"/>
        <source>paironde : %1 (paironde --help pour l&apos;usage)
</source>
        <translation>paironde: %1 (paironde --help for the usage)
</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>option inconnue « %1 »</source>
        <translation>unknown option “%1”</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>l&apos;option « %1 » attend une valeur</source>
        <translation>the option “%1” needs a value</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>argument inattendu « %1 »</source>
        <translation>unexpected argument “%1”</translation>
    </message>
</context>
<context>
    <name>Limites</name>
    <message>
        <location filename="../src/socle/limites.cpp" line="+56"/>
        <source>Paironde : le système ne permet d&apos;ouvrir que %1 fichier(s) de plus, il en faut au moins %2 pour démarrer.
</source>
        <translation>Paironde: the system lets the game open only %1 more file(s), and it needs at least %2 to start.
</translation>
    </message>
</context>
<context>
    <name>Mci</name>
    <message>
        <location filename="../src/media/commandes/erreurmci.cpp" line="+10"/>
        <source>La commande a été exécutée.</source>
        <translation>The command was carried out.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>La commande est vide.</source>
        <translation>The command is empty.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Commande inconnue : elle doit commencer par open, play ou close.</source>
        <translation>Unknown command: it must begin with open, play or close.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Un nom entre guillemets n&apos;est pas refermé.</source>
        <translation>A name in quotes has no closing quote.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>La commande ne nomme aucun fichier ni aucun alias.</source>
        <translation>The command names no file and no alias.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Le mot-clé alias ou type n&apos;est pas suivi de sa valeur.</source>
        <translation>The alias or type keyword is not followed by its value.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>La commande contient un mot-clé inconnu.</source>
        <translation>The command contains an unknown keyword.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Un mot-clé est donné deux fois dans la commande.</source>
        <translation>A keyword is given twice in the command.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type de périphérique inconnu : les types connus sont waveaudio, sequencer et avivideo.</source>
        <translation>Unknown device type: the known types are waveaudio, sequencer and avivideo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Aucun périphérique n&apos;est ouvert sous ce nom.</source>
        <translation>No device is open under this name.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ce nom d&apos;alias est déjà pris par un périphérique ouvert.</source>
        <translation>This alias is already taken by an open device.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>L&apos;extension du fichier ne désigne aucun type de périphérique ; précisez le type.</source>
        <translation>The file&apos;s extension names no device type; give the type.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Le fichier est introuvable.</source>
        <translation>The file cannot be found.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le fichier ne peut pas être lu : son format n&apos;est pas reconnu ou il est endommagé.</source>
        <translation>The file cannot be read: its format is not recognized or it is damaged.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Le périphérique demandé n&apos;est pas disponible : un module GStreamer manque.</source>
        <translation>The requested device is not available: a GStreamer plugin is missing.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>La sortie du son ou de l&apos;image est indisponible.</source>
        <translation>The sound or picture output is unavailable.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>La lecture s&apos;est arrêtée avant la fin du fichier.</source>
        <translation>Playback stopped before the end of the file.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Le fichier ne peut pas être lu : ses droits d&apos;accès l&apos;interdisent.</source>
        <translation>The file cannot be read: its permissions forbid it.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Le périphérique demandé n&apos;est pas disponible : GStreamer ne démarre pas.</source>
        <translation>The requested device is not available: GStreamer fails to start.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Le périphérique demandé n&apos;est pas disponible : GStreamer n&apos;a pas démarré à temps.</source>
        <translation>The requested device is not available: GStreamer did not start in time.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Le périphérique demandé n&apos;est pas disponible : la liste des modules de GStreamer, dans le cache de l&apos;utilisateur, est endommagée.</source>
        <translation>The requested device is not available: GStreamer&apos;s list of plugins, in the user&apos;s cache, is damaged.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Le périphérique demandé n&apos;est pas disponible : la mémoire permise au programme ne suffit pas.</source>
        <translation>The requested device is not available: the memory the program is allowed is not enough.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Le périphérique demandé n&apos;est pas disponible : le programme a trop de fichiers ouverts.</source>
        <translation>The requested device is not available: the program has too many open files.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Le fichier ne peut pas être lu : ce n&apos;est pas un fichier ordinaire.</source>
        <translation>The file cannot be read: it is not a regular file.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Erreur inconnue du périphérique multimédia (code %1).</source>
        <translation>Unknown multimedia device error (code %1).</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <location filename="../src/game/menus.cpp" line="+36"/>
        <source>&amp;Jeu</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommencer</source>
        <translation>Restart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trichier</source>
        <translation>Cheat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Niveau</source>
        <translation>Level</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Facile</source>
        <translation>Easy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Difficile</source>
        <translation>Hard</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A propos</source>
        <translation>About</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aide       F1</source>
        <translation>Help       F1</translation>
    </message>
</context>
<context>
    <name>Narrateur</name>
    <message>
        <location filename="../src/game/narrateur.cpp" line="+18"/>
        <source>retirée du plateau</source>
        <translation>off the board</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>face cachée</source>
        <translation>face down</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Carte rangée %1, colonne %2 : %3</source>
        <translation>Card row %1, column %2: %3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 : %2</source>
        <extracomment>A value label as a screen reader names it: what the label is, then its value.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1. Paire trouvée. Score : %2</source>
        <translation>%1. Pair found. Score: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Toutes les faces sont visibles pour cinq secondes</source>
        <translation>All the faces are shown for five seconds</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Les cartes sont de nouveau cachées</source>
        <translation>The cards are face down again</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bord du plateau</source>
        <translation>Edge of the board</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Carte déjà retournée</source>
        <translation>Card already turned</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Plus aucune carte sur le plateau</source>
        <translation>No cards left on the board</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Toutes les cartes du plateau ont déjà été retournées</source>
        <translation>Every card on the board has been turned already</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Le focus passe à %1</source>
        <translation>Focus moves to %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Score : %1. %2. Temps de jeu : %3</source>
        <translation>Score: %1. %2. Playing time: %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nouvelle partie</source>
        <translation>New game</translation>
    </message>
</context>
<context>
    <name>Partie</name>
    <message>
        <location filename="../src/game/regles/partie.cpp" line="+18"/>
        <source>soleil jaune</source>
        <translation>yellow sun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>carré noir</source>
        <translation>black square</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>goutte bleue</source>
        <translation>blue drop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cœur rouge foncé</source>
        <translation>dark red heart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>feuille vert foncé</source>
        <translation>dark green leaf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lune violet foncé</source>
        <translation>dark purple moon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>triangle bleu marine</source>
        <translation>navy blue triangle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>étoile bleu foncé</source>
        <translation>dark blue star</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hexagone gris</source>
        <translation>gray hexagon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>anneau gris clair</source>
        <translation>light gray ring</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>croix rouge</source>
        <translation>red cross</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>trèfle vert</source>
        <translation>green clover</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>losange bleu sur fond noir</source>
        <translation>blue diamond on black</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fleur blanche sur fond vert</source>
        <translation>white flower on green</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>éclair rouge sur fond vert</source>
        <translation>red lightning bolt on green</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>flèche rouge sur fond noir</source>
        <translation>red arrow on black</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sablier blanc sur fond noir</source>
        <translation>white hourglass on black</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>couronne jaune sur fond marron</source>
        <translation>yellow crown on brown</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nuage gris sur fond violet</source>
        <translation>gray cloud on purple</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>maison jaune sur fond vert foncé</source>
        <translation>yellow house on dark green</translation>
    </message>
</context>
</TS>
