<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>GridAccessible</name>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1, hint</source>
        <translation>%1, indice</translation>
    </message>
    <message>
        <source>%1, hint, right</source>
        <translation>%1, indice, juste</translation>
    </message>
    <message>
        <source>%1, right</source>
        <translation>%1, juste</translation>
    </message>
    <message>
        <source>%1, hint, wrong</source>
        <translation>%1, indice, faux</translation>
    </message>
    <message>
        <source>%1, wrong</source>
        <translation>%1, faux</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>Welcome to Quadlex<byte value="xd"/>
<byte value="xd"/>
A Quadlex is a square grid of letters in which every row,<byte value="xd"/>
read from left to right, and every column, read from top<byte value="xd"/>
to bottom, is a word.<byte value="xd"/>
<byte value="xd"/>
You may know word squares, whose rows are the same words<byte value="xd"/>
as their columns. In a Quadlex the row words need not be<byte value="xd"/>
the column words. That makes Quadlexes harder to build and<byte value="xd"/>
harder to solve, although small ones often turn out to be<byte value="xd"/>
symmetric as well.<byte value="xd"/>
<byte value="xd"/>
There are two word lists to choose from: Medium, which is<byte value="xd"/>
quicker to search, and Large, which has many more words.<byte value="xd"/>
Puzzles come in three sizes: 3x3, 4x4 and 5x5.<byte value="xd"/>
<byte value="xd"/>
The Play page starts with a 3x3 puzzle that has one letter<byte value="xd"/>
already in place. The letters still to be placed are in the<byte value="xd"/>
&quot;Available Letters&quot; box. Select a cell with the mouse or the<byte value="xd"/>
arrow keys and type one of those letters; the cursor then<byte value="xd"/>
moves on to the next cell. To send a letter back to the box,<byte value="xd"/>
press Del or Space on its cell, or simply type another<byte value="xd"/>
letter over it.<byte value="xd"/>
<byte value="xd"/>
The program can solve the current puzzle for you, and it can<byte value="xd"/>
generate new puzzles. For the larger sizes either may take a<byte value="xd"/>
long time: while the program searches, a STOP panel is shown,<byte value="xd"/>
and a click on it ends the search.<byte value="xd"/>
<byte value="xd"/>
You can also enter a puzzle by hand, change the current one,<byte value="xd"/>
save puzzles under a name of your choice and load them again<byte value="xd"/>
later.<byte value="xd"/>
<byte value="xd"/>
Click the Play tab to begin.</source>
        <translation>Bienvenue dans Quadlex<byte value="xd"/>
<byte value="xd"/>
Un Quadlex est une grille carrée de lettres dans laquelle<byte value="xd"/>
chaque ligne, lue de gauche à droite, et chaque colonne, lue<byte value="xd"/>
de haut en bas, est un mot. Les mots sont anglais.<byte value="xd"/>
<byte value="xd"/>
Vous connaissez peut-être les carrés de mots, dont les lignes<byte value="xd"/>
sont les mêmes mots que les colonnes. Dans un Quadlex, les mots<byte value="xd"/>
des lignes ne sont pas forcément ceux des colonnes. Les Quadlex<byte value="xd"/>
sont donc plus difficiles à construire et à résoudre, même si<byte value="xd"/>
les petits se révèlent souvent symétriques eux aussi.<byte value="xd"/>
<byte value="xd"/>
Deux listes de mots sont proposées&#xa0;: Moyenne, plus rapide<byte value="xd"/>
à parcourir, et Grande, qui contient bien plus de mots. Les<byte value="xd"/>
puzzles existent en trois tailles&#xa0;: 3x3, 4x4 et 5x5.<byte value="xd"/>
<byte value="xd"/>
La page «&#xa0;Jouer&#xa0;» commence par un puzzle 3x3 dont une lettre<byte value="xd"/>
est déjà en place. Les lettres encore à placer sont dans la<byte value="xd"/>
zone «&#xa0;Lettres disponibles&#xa0;». Choisissez une case avec la souris<byte value="xd"/>
ou les flèches et tapez l&apos;une de ces lettres&#xa0;; le curseur passe<byte value="xd"/>
alors à la case suivante. Pour renvoyer une lettre dans la<byte value="xd"/>
zone, appuyez sur Suppr ou Espace sur sa case, ou tapez simplement<byte value="xd"/>
une autre lettre par-dessus.<byte value="xd"/>
<byte value="xd"/>
Le programme peut résoudre le puzzle actuel pour vous et créer<byte value="xd"/>
de nouveaux puzzles. Pour les grandes tailles, cela peut prendre<byte value="xd"/>
longtemps&#xa0;: pendant la recherche, un panneau STOP s&apos;affiche,<byte value="xd"/>
et un clic dessus arrête la recherche.<byte value="xd"/>
<byte value="xd"/>
Vous pouvez aussi saisir un puzzle à la main, modifier<byte value="xd"/>
le puzzle actuel, enregistrer des puzzles sous le nom<byte value="xd"/>
de votre choix et les recharger plus tard.<byte value="xd"/>
<byte value="xd"/>
Cliquez sur l&apos;onglet «&#xa0;Jouer&#xa0;» pour commencer.</translation>
    </message>
    <message>
        <source>Play Guidelines<byte value="xd"/>
<byte value="xd"/>
Form crossing words, across and down, from the letters in<byte value="xd"/>
the &quot;Available Letters&quot; box.<byte value="xd"/>
<byte value="xd"/>
Select a cell with the mouse or the arrow keys and type a<byte value="xd"/>
letter from the box. Some letters may already be placed<byte value="xd"/>
when the puzzle starts.<byte value="xd"/>
<byte value="xd"/>
Space or Del sends the letter of the selected cell back to<byte value="xd"/>
the box. Typing over a letter replaces it, and the old<byte value="xd"/>
letter goes back to the box.<byte value="xd"/>
<byte value="xd"/>
When the solution is known, right letters show green and<byte value="xd"/>
wrong ones red, and each click on &quot;Add a hint&quot; first takes<byte value="xd"/>
back a wrong letter; when there is none, it places a right<byte value="xd"/>
one.<byte value="xd"/>
<byte value="xd"/>
Once the box is empty the grid is checked: against the known<byte value="xd"/>
solution, or, when none is known, against the word list.<byte value="xd"/>
<byte value="xd"/>
&quot;Let the program solve the current puzzle&quot; searches for a<byte value="xd"/>
solution, or offers to show the one already known.<byte value="xd"/>
<byte value="xd"/>
Scoring for a puzzle whose solution is not known: +2 for<byte value="xd"/>
each letter placed, -1 for each letter removed.<byte value="xd"/>
<byte value="xd"/>
Scoring for a solved puzzle: +2 for each right letter, -1<byte value="xd"/>
for each wrong letter removed or replaced, -1 for each hint.<byte value="xd"/>
<byte value="xd"/>
The high score is stored when the puzzle is saved.</source>
        <translation>Règles du jeu<byte value="xd"/>
<byte value="xd"/>
Formez des mots croisés, horizontaux et verticaux, avec<byte value="xd"/>
les lettres de la zone «&#xa0;Lettres disponibles&#xa0;».<byte value="xd"/>
<byte value="xd"/>
Choisissez une case avec la souris ou les flèches<byte value="xd"/>
et tapez une lettre de la zone. Certaines lettres<byte value="xd"/>
peuvent être déjà placées au début du puzzle.<byte value="xd"/>
<byte value="xd"/>
Espace ou Suppr renvoie dans la zone la lettre de la<byte value="xd"/>
case choisie. Taper par-dessus une lettre la remplace,<byte value="xd"/>
et l&apos;ancienne lettre retourne dans la zone.<byte value="xd"/>
<byte value="xd"/>
Quand la solution est connue, les lettres justes s&apos;affichent<byte value="xd"/>
en vert et les fausses en rouge, et chaque clic sur «&#xa0;Ajouter<byte value="xd"/>
un indice&#xa0;» retire d&apos;abord une lettre fausse&#xa0;; s&apos;il n&apos;y<byte value="xd"/>
en a pas, il place une lettre juste.<byte value="xd"/>
<byte value="xd"/>
Une fois la zone vide, la grille est vérifiée&#xa0;: avec la solution<byte value="xd"/>
connue ou, s&apos;il n&apos;y en a pas, avec la liste de mots.<byte value="xd"/>
<byte value="xd"/>
«&#xa0;Laisser le programme résoudre le puzzle&#xa0;» cherche une solution,<byte value="xd"/>
ou propose de montrer celle qui est déjà connue.<byte value="xd"/>
<byte value="xd"/>
Score d&apos;un puzzle dont la solution est inconnue&#xa0;:<byte value="xd"/>
+2 par lettre placée, -1 par lettre retirée.<byte value="xd"/>
<byte value="xd"/>
Score d&apos;un puzzle résolu&#xa0;: +2 par lettre juste, -1 par<byte value="xd"/>
lettre fausse retirée ou remplacée, -1 par indice.<byte value="xd"/>
<byte value="xd"/>
Le meilleur score est conservé quand le puzzle est enregistré.</translation>
    </message>
    <message>
        <source>Generate Guidelines<byte value="xd"/>
<byte value="xd"/>
In the options dialog you may set the puzzle size, the word<byte value="xd"/>
list and whether all words must be unique.<byte value="xd"/>
<byte value="xd"/>
The program then searches the chosen word list for a random<byte value="xd"/>
puzzle that has a solution. For the larger sizes this can<byte value="xd"/>
take a while: click STOP to end the search, and from time to<byte value="xd"/>
time you are asked whether to keep looking.<byte value="xd"/>
<byte value="xd"/>
The new puzzle, GenCase (GenCase2 and on when the puzzle<byte value="xd"/>
file holds that name already), shows its top left letter on<byte value="xd"/>
the grid and the other letters in the &quot;Available Letters&quot;<byte value="xd"/>
box.<byte value="xd"/>
<byte value="xd"/>
Most such puzzles can be filled in more than one way: the<byte value="xd"/>
square read down instead of across uses the same letters.<byte value="xd"/>
With &quot;Only puzzles with one solution&quot; checked in the<byte value="xd"/>
options dialog (the choice is remembered), the program adds<byte value="xd"/>
hints, usually one or two more letters on the grid, until the<byte value="xd"/>
puzzle&apos;s own square is the only grid that completes it; the<byte value="xd"/>
play page then shows &quot;One solution&quot;.<byte value="xd"/>
<byte value="xd"/>
&quot;Puzzle of the day&quot; makes the day&apos;s puzzle for the size and<byte value="xd"/>
word list you choose, always with unique words and one<byte value="xd"/>
solution: everyone with the same word list gets the same<byte value="xd"/>
puzzle that day.<byte value="xd"/>
<byte value="xd"/>
If the current puzzle has unsaved changes, you are offered<byte value="xd"/>
to save it first.</source>
        <translation>Conseils pour générer<byte value="xd"/>
<byte value="xd"/>
Dans la boîte d&apos;options, vous pouvez choisir la taille du puzzle,<byte value="xd"/>
la liste de mots et si tous les mots doivent être différents.<byte value="xd"/>
<byte value="xd"/>
Le programme cherche alors dans la liste de mots choisie un puzzle au<byte value="xd"/>
hasard qui a une solution. Pour les grandes tailles, cela peut prendre<byte value="xd"/>
du temps&#xa0;: cliquez sur STOP pour arrêter la recherche&#xa0;; de temps en<byte value="xd"/>
temps, il vous est demandé s&apos;il faut continuer à chercher.<byte value="xd"/>
<byte value="xd"/>
Le nouveau puzzle, GenCase (GenCase2 et suivants quand<byte value="xd"/>
le fichier de puzzles contient déjà ce nom), montre sa<byte value="xd"/>
lettre en haut à gauche de la grille et les autres lettres<byte value="xd"/>
dans la zone «&#xa0;Lettres disponibles&#xa0;».<byte value="xd"/>
<byte value="xd"/>
La plupart de ces puzzles peuvent se remplir de plus d&apos;une façon&#xa0;: le<byte value="xd"/>
carré lu de haut en bas au lieu de gauche à droite utilise les mêmes<byte value="xd"/>
lettres. Si «&#xa0;Uniquement des puzzles à solution unique&#xa0;» est coché dans<byte value="xd"/>
la boîte d&apos;options (le choix est mémorisé), le programme ajoute des<byte value="xd"/>
indices, en général une ou deux lettres de plus dans la grille, jusqu&apos;à<byte value="xd"/>
ce que le carré du puzzle soit la seule grille qui le complète&#xa0;; la<byte value="xd"/>
page de jeu affiche alors «&#xa0;Solution unique&#xa0;».<byte value="xd"/>
<byte value="xd"/>
«&#xa0;Puzzle du jour&#xa0;» crée le puzzle du jour pour la taille<byte value="xd"/>
et la liste de mots choisies, toujours avec des mots différents<byte value="xd"/>
et une solution unique&#xa0;: tous ceux qui ont la même liste<byte value="xd"/>
de mots reçoivent le même puzzle ce jour-là.<byte value="xd"/>
<byte value="xd"/>
Si le puzzle actuel a des modifications non enregistrées,<byte value="xd"/>
il vous est d&apos;abord proposé de l&apos;enregistrer.</translation>
    </message>
    <message>
        <source>Modify Guidelines<byte value="xd"/>
<byte value="xd"/>
The &quot;Set as current puzzle&quot; button is shown.<byte value="xd"/>
<byte value="xd"/>
In the options dialog you may change the word list and<byte value="xd"/>
whether all words must be unique; the size stays as it is.<byte value="xd"/>
<byte value="xd"/>
Move letters between the grid and the &quot;Available Letters&quot;<byte value="xd"/>
box as in play. Pressing &quot;Set as current puzzle&quot; makes the<byte value="xd"/>
letters now on the grid the starting hints of the puzzle.<byte value="xd"/>
<byte value="xd"/>
Changes last only if you save the puzzle, under its own name<byte value="xd"/>
or a new one.</source>
        <translation>Conseils pour modifier<byte value="xd"/>
<byte value="xd"/>
Le bouton «&#xa0;Définir comme puzzle actuel&#xa0;» est affiché.<byte value="xd"/>
<byte value="xd"/>
Dans la boîte d&apos;options, vous pouvez changer la liste de mots et choisir<byte value="xd"/>
si tous les mots doivent être différents&#xa0;; la taille reste la même.<byte value="xd"/>
<byte value="xd"/>
Déplacez des lettres entre la grille et la zone «&#xa0;Lettres disponibles&#xa0;»<byte value="xd"/>
comme en jeu. «&#xa0;Définir comme puzzle actuel&#xa0;» fait des lettres présentes<byte value="xd"/>
dans la grille les indices de départ du puzzle.<byte value="xd"/>
<byte value="xd"/>
Les modifications ne durent que si vous enregistrez<byte value="xd"/>
le puzzle, sous son nom ou sous un nouveau nom.</translation>
    </message>
    <message>
        <source>Manual Entry Guidelines<byte value="xd"/>
<byte value="xd"/>
Use this to play puzzles from other sources.<byte value="xd"/>
<byte value="xd"/>
In the options dialog set the size, the word list and whether<byte value="xd"/>
all words must be unique.<byte value="xd"/>
<byte value="xd"/>
Type all the letters of the puzzle (9, 16 or 25) into the<byte value="xd"/>
&quot;Available Letters&quot; box. Then type the hint letters, taken<byte value="xd"/>
from that set, into the grid.<byte value="xd"/>
<byte value="xd"/>
Press &quot;Set as current puzzle&quot;. Then play the puzzle, or let<byte value="xd"/>
the program solve it.<byte value="xd"/>
<byte value="xd"/>
A puzzle saved after a solution has been found keeps that<byte value="xd"/>
solution, so hints are available when it is loaded again.</source>
        <translation>Conseils pour la saisie manuelle<byte value="xd"/>
<byte value="xd"/>
Utilisez-la pour jouer des puzzles venus d&apos;ailleurs.<byte value="xd"/>
<byte value="xd"/>
Dans la boîte d&apos;options, choisissez la taille, la liste<byte value="xd"/>
de mots et si tous les mots doivent être différents.<byte value="xd"/>
<byte value="xd"/>
Tapez toutes les lettres du puzzle (9, 16 ou 25) dans<byte value="xd"/>
la zone «&#xa0;Lettres disponibles&#xa0;». Tapez ensuite dans la<byte value="xd"/>
grille les lettres données, prises parmi elles.<byte value="xd"/>
<byte value="xd"/>
Appuyez sur «&#xa0;Définir comme puzzle actuel&#xa0;». Jouez ensuite<byte value="xd"/>
le puzzle, ou laissez le programme le résoudre.<byte value="xd"/>
<byte value="xd"/>
Un puzzle enregistré après qu&apos;une solution a été trouvée garde cette<byte value="xd"/>
solution&#xa0;: les indices sont donc disponibles quand on le recharge.</translation>
    </message>
</context>
<context>
    <name>PageTexts</name>
    <message>
        <source>Current Puzzle: %1</source>
        <translation>Puzzle actuel&#xa0;: %1</translation>
    </message>
    <message>
        <source>Solution is Unknown</source>
        <translation>Solution inconnue</translation>
    </message>
    <message>
        <source>Solution is Known</source>
        <translation>Solution connue</translation>
    </message>
    <message>
        <source>One solution</source>
        <translation>Solution unique</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Score&#xa0;: %1</translation>
    </message>
    <message>
        <source>0:0.000 (Min:Sec)</source>
        <translation>0:0,000 (min:s)</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Temps %1</translation>
    </message>
</context>
<context>
    <name>PlayPageView</name>
    <message>
        <source>Use these letters to fill  in grid words</source>
        <translation>Avec ces lettres, formez les mots de la grille</translation>
    </message>
    <message>
        <source>&amp;Available Letters</source>
        <translation>&amp;Lettres disponibles</translation>
    </message>
    <message>
        <source>Add a hin&amp;t</source>
        <translation>Ajouter un &amp;indice</translation>
    </message>
    <message>
        <source>Puzzle grid</source>
        <translation>Grille du puzzle</translation>
    </message>
    <message>
        <source>Play time of this game</source>
        <translation>Temps de jeu de cette partie</translation>
    </message>
    <message>
        <source>Let the program sol&amp;ve the current puzzle</source>
        <translation>Laisser le programme &amp;résoudre le puzzle</translation>
    </message>
    <message>
        <source>Time taken</source>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>Search loops</source>
        <translation>Étapes de recherche</translation>
    </message>
    <message>
        <source>&amp;Restart current puzzle</source>
        <translation>Re&amp;commencer le puzzle</translation>
    </message>
    <message>
        <source>&amp;Save current puzzle...</source>
        <translation>&amp;Enregistrer le puzzle...</translation>
    </message>
    <message>
        <source>Set as &amp;current puzzle</source>
        <translation>Définir comme puzzle ac&amp;tuel</translation>
    </message>
    <message>
        <source>Select puzzle source</source>
        <translation>Source du puzzle</translation>
    </message>
    <message>
        <source>L&amp;oad a puzzle</source>
        <translation>C&amp;harger un puzzle</translation>
    </message>
    <message>
        <source>Generate a &amp;new puzzle</source>
        <translation>&amp;Générer un nouveau puzzle</translation>
    </message>
    <message>
        <source>&amp;Manually enter a new puzzle</source>
        <translation>&amp;Saisir un nouveau puzzle</translation>
    </message>
    <message>
        <source>Mo&amp;dify the current puzzle</source>
        <translation>&amp;Modifier le puzzle actuel</translation>
    </message>
    <message>
        <source>Puzzle o&amp;f the day</source>
        <translation>Puzzle du j&amp;our</translation>
    </message>
    <message>
        <source>Play guidelines</source>
        <translation>Règles du jeu</translation>
    </message>
    <message>
        <source>Generate guidelines</source>
        <translation>Conseils pour générer</translation>
    </message>
    <message>
        <source>Modify guidelines</source>
        <translation>Conseils pour modifier</translation>
    </message>
    <message>
        <source>Manual entry guidelines</source>
        <translation>Conseils pour la saisie manuelle</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
</context>
<context>
    <name>PuzzlePage</name>
    <message>
        <source>Place the letters below on the grid so that every row and every column is a word.</source>
        <translation>Placez les lettres ci-dessous dans la grille de sorte que chaque ligne et chaque colonne forme un mot.</translation>
    </message>
    <message>
        <source>Available Letters</source>
        <translation>Lettres disponibles</translation>
    </message>
    <message>
        <source>Solution: %1</source>
        <translation>Solution&#xa0;: %1</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Horizontalement</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Verticalement</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Affiche l’aide, y compris les options propres à Qt.</translation>
    </message>
</context>
<context>
    <name>QtPrompter</name>
    <message>
        <source>Quadlex</source>
        <translation>Quadlex</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
</context>
<context>
    <name>QuadlexApplication</name>
    <message>
        <source>There was not enough memory to finish this action, so it was stopped.</source>
        <translation>La mémoire ne suffisait pas pour terminer cette action&#xa0;: elle a été interrompue.</translation>
    </message>
</context>
<context>
    <name>SheetFiles</name>
    <message>
        <source>The file name must end in .pdf, .svg or .png</source>
        <translation>Le nom du fichier doit se terminer par .pdf, .svg ou .png</translation>
    </message>
    <message>
        <source>The picture could not be drawn</source>
        <translation>L&apos;image n&apos;a pas pu être dessinée</translation>
    </message>
</context>
<context>
    <name>SheetOutput</name>
    <message>
        <source>Export puzzle</source>
        <translation>Exporter le puzzle</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>&amp;Add a page with the solution</source>
        <translation>A&amp;jouter une page avec la solution</translation>
    </message>
    <message>
        <source>&amp;Add a page with the solution (no solution is known)</source>
        <translation>A&amp;jouter une page avec la solution (aucune solution connue)</translation>
    </message>
    <message>
        <source>Print the solution on a second page?</source>
        <translation>Imprimer la solution sur une deuxième page&#xa0;?</translation>
    </message>
    <message>
        <source>No solution is known for this puzzle: only the puzzle page is printed.</source>
        <translation>Aucune solution n&apos;est connue pour ce puzzle&#xa0;: seule la page du puzzle est imprimée.</translation>
    </message>
    <message>
        <source>Print puzzle</source>
        <translation>Imprimer le puzzle</translation>
    </message>
    <message>
        <source>The puzzle could not be printed.</source>
        <translation>Le puzzle n&apos;a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>The puzzle could not be drawn.</source>
        <translation>Le puzzle n&apos;a pas pu être dessiné.</translation>
    </message>
</context>
<context>
    <name>WindowCommands</name>
    <message>
        <source>&amp;Load a puzzle...</source>
        <translation>&amp;Charger un puzzle...</translation>
    </message>
    <message>
        <source>&amp;Generate a new puzzle...</source>
        <translation>&amp;Générer un nouveau puzzle...</translation>
    </message>
    <message>
        <source>&amp;Manually enter a new puzzle...</source>
        <translation>&amp;Saisir un nouveau puzzle...</translation>
    </message>
    <message>
        <source>Mo&amp;dify the current puzzle...</source>
        <translation>&amp;Modifier le puzzle actuel...</translation>
    </message>
    <message>
        <source>Puzzle o&amp;f the day...</source>
        <translation>Puzzle du &amp;jour...</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>S&amp;tatistiques...</translation>
    </message>
    <message>
        <source>&amp;Save current puzzle...</source>
        <translation>&amp;Enregistrer le puzzle actuel...</translation>
    </message>
    <message>
        <source>&amp;Restart current puzzle</source>
        <translation>&amp;Recommencer le puzzle actuel</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Add a &amp;hint</source>
        <translation>Ajouter un &amp;indice</translation>
    </message>
    <message>
        <source>&amp;Solve the current puzzle</source>
        <translation>&amp;Résoudre le puzzle actuel</translation>
    </message>
    <message>
        <source>Set as &amp;current puzzle</source>
        <translation>Définir comme puzzle &amp;actuel</translation>
    </message>
    <message>
        <source>S&amp;top the search</source>
        <translation>Arrê&amp;ter la recherche</translation>
    </message>
    <message>
        <source>&amp;Words of the square</source>
        <translation>&amp;Mots du carré</translation>
    </message>
    <message>
        <source>&amp;User guide</source>
        <translation>&amp;Guide de l&apos;utilisateur (en anglais)</translation>
    </message>
    <message>
        <source>&amp;About Quadlex</source>
        <translation>À &amp;propos de Quadlex</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quadlex %1&lt;/h3&gt;&lt;p&gt;A word-square puzzle game: fill a square grid so that every row and every column is a word.&lt;/p&gt;&lt;p&gt;The word lists are built from SCOWL (Spell Checker Oriented Word Lists) by Kevin Atkinson and others, used under its copyright and permission notice (SCOWL-COPYRIGHT). The list of offensive words left out of new puzzles comes from the List of Dirty, Naughty, Obscene, and Otherwise Bad Words, licensed under CC-BY-4.0 (offensive-words.ATTRIBUTION).&lt;/p&gt;&lt;p&gt;The meanings of words come from WordNet 3.0, Copyright 2006 by Princeton University, when it is installed, used under its licence (WordNet-LICENSE).&lt;/p&gt;&lt;p&gt;How to play: the &lt;a href=&quot;%2&quot;&gt;user guide&lt;/a&gt; (F1).&lt;/p&gt;&lt;p&gt;%3. Quadlex is free software: you may redistribute and change it under the terms of the GNU General Public License, version 3 or later (%4). It comes with no warranty.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quadlex %1&lt;/h3&gt;&lt;p&gt;Un jeu de carrés de mots&#xa0;: remplissez une grille carrée de sorte que chaque ligne et chaque colonne forme un mot. Les mots sont anglais.&lt;/p&gt;&lt;p&gt;Les listes de mots sont construites à partir de SCOWL (Spell Checker Oriented Word Lists) de Kevin Atkinson et d&apos;autres, utilisé selon sa notice de droit d&apos;auteur et d&apos;autorisation (SCOWL-COPYRIGHT). La liste des mots choquants écartés des nouveaux puzzles provient de la «&#xa0;List of Dirty, Naughty, Obscene, and Otherwise Bad Words&#xa0;», sous licence CC-BY-4.0 (offensive-words.ATTRIBUTION).&lt;/p&gt;&lt;p&gt;Les définitions des mots viennent de WordNet 3.0, Copyright 2006 Princeton University, lorsqu&apos;il est installé, utilisé selon sa licence (WordNet-LICENSE).&lt;/p&gt;&lt;p&gt;Comment jouer&#xa0;: le &lt;a href=&quot;%2&quot;&gt;guide de l&apos;utilisateur&lt;/a&gt; (F1). Le guide n&apos;existe qu&apos;en anglais.&lt;/p&gt;&lt;p&gt;%3. Quadlex est un logiciel libre&#xa0;: vous pouvez le redistribuer et le modifier selon les termes de la licence publique générale GNU (GPL), version 3 ou ultérieure (%4). Il est fourni sans aucune garantie.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Chec&amp;k</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>&amp;Clues</source>
        <translation>&amp;Définitions</translation>
    </message>
    <message>
        <source>Vie&amp;w</source>
        <translation>A&amp;ffichage</translation>
    </message>
    <message>
        <source>Copy &amp;result</source>
        <translation>&amp;Copier le résultat</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Quadlex: a word-square puzzle game.</source>
        <translation>Quadlex&#xa0;: un jeu de carrés de mots.</translation>
    </message>
</context>
<context>
    <name>quadlex::CluesPanel</name>
    <message>
        <source>Clues</source>
        <translation>Définitions</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Horizontalement</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Verticalement</translation>
    </message>
    <message>
        <source>Clues are shown for puzzles whose solution is known.</source>
        <translation>Les définitions ne sont données que pour les puzzles dont la solution est connue.</translation>
    </message>
    <message>
        <source>Clues are shown once the puzzle is set up.</source>
        <translation>Les définitions apparaissent une fois le puzzle défini.</translation>
    </message>
    <message>
        <source>Clues come from WordNet, which is not installed here. To see them, install the package wordnet-base, for example with: sudo apt install wordnet-base</source>
        <translation>Les définitions viennent de WordNet, qui n’est pas installé ici. Pour les voir, installez le paquet wordnet-base, par exemple avec&#xa0;: sudo apt install wordnet-base</translation>
    </message>
    <message>
        <source>Across %1: %2</source>
        <translation>Horizontalement %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Down %1: %2</source>
        <translation>Verticalement %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Current row</source>
        <translation>Ligne actuelle</translation>
    </message>
    <message>
        <source>Current column</source>
        <translation>Colonne actuelle</translation>
    </message>
    <message>
        <source>%1 letters, starting with %2</source>
        <translation>%1 lettres, commence par %2</translation>
    </message>
</context>
<context>
    <name>quadlex::HelpWindow</name>
    <message>
        <source>Quadlex user guide</source>
        <translation>Guide de l&apos;utilisateur de Quadlex (en anglais)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avancer</translation>
    </message>
    <message>
        <source>Open in &amp;browser</source>
        <translation>Ouvrir dans le &amp;navigateur</translation>
    </message>
    <message>
        <source>Find in the guide</source>
        <translation>Chercher dans le guide</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>The user guide is not there: %1 is missing.</source>
        <translation>Le guide de l&apos;utilisateur est absent&#xa0;: %1 manque.</translation>
    </message>
</context>
<context>
    <name>quadlex::MainWindow</name>
    <message>
        <source>Quadlex, Version 3.01</source>
        <translation>Quadlex, version 3.01</translation>
    </message>
    <message>
        <source>About Quadlex</source>
        <translation>À propos de Quadlex</translation>
    </message>
    <message>
        <source>Click here for the Quadlex user guide: %1</source>
        <translation>Cliquez ici pour le guide de l&apos;utilisateur de Quadlex (en anglais)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Pla&amp;y</source>
        <translation>Jo&amp;uer</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>  &amp;Introduction  </source>
        <translation>  I&amp;ntroduction  </translation>
    </message>
</context>
<context>
    <name>quadlex::Message</name>
    <message>
        <source>Could not write %1<byte value="xd"/>%2</source>
        <translation>Impossible d&apos;écrire %1<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>C&apos;est un dossier.</translation>
    </message>
    <message>
        <source>It is not a regular file (a link, a pipe or a device).</source>
        <translation>Ce n&apos;est pas un fichier ordinaire (un lien, un tube ou un périphérique).</translation>
    </message>
    <message>
        <source>It is not a game kept by this program, and it is left as it is.</source>
        <translation>Ce n&apos;est pas une partie conservée par ce programme&#xa0;; il reste tel quel.</translation>
    </message>
    <message>
        <source>The game in progress could not be kept in %1<byte value="xd"/>%2</source>
        <translation>La partie en cours n&apos;a pas pu être conservée dans %1<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The puzzle name must not be empty.</source>
        <translation>Le nom du puzzle ne doit pas être vide.</translation>
    </message>
    <message>
        <source>The puzzle name must not contain &apos;]&apos;.</source>
        <translation>Le nom du puzzle ne doit pas contenir «&#xa0;]&#xa0;».</translation>
    </message>
    <message>
        <source>The puzzle name must not contain a line break.</source>
        <translation>Le nom du puzzle ne doit pas contenir de saut de ligne.</translation>
    </message>
    <message>
        <source>The puzzle name must not begin or end with a blank.</source>
        <translation>Le nom du puzzle ne doit pas commencer ni finir par une espace.</translation>
    </message>
    <message>
        <source>Save current puzzle</source>
        <translation>Enregistrer le puzzle actuel</translation>
    </message>
    <message>
        <source><byte value="xd"/>Solution not known. <byte value="xd"/> save anyway?</source>
        <translation><byte value="xd"/>Solution inconnue. <byte value="xd"/> Enregistrer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>All %1 grid letters will be saved as hints: nothing would be left to place.<byte value="xd"/>Solution not known. <byte value="xd"/> save anyway?</source>
        <translation>Les %1 lettres de la grille seront enregistrées comme indices&#xa0;: il ne resterait rien à placer.<byte value="xd"/>Solution inconnue. <byte value="xd"/> Enregistrer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>All %1 grid letters will be saved as hints: nothing would be left to place.<byte value="xd"/> save anyway?</source>
        <translation>Les %1 lettres de la grille seront enregistrées comme indices&#xa0;: il ne resterait rien à placer.<byte value="xd"/> Enregistrer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>%1 current grid letters will be saved as hints.<byte value="xd"/>Solution not known. <byte value="xd"/> save anyway?</source>
        <translation>%1 lettres actuelles de la grille seront enregistrées comme indices.<byte value="xd"/>Solution inconnue. <byte value="xd"/> Enregistrer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>%1 current grid letters will be saved as hints.<byte value="xd"/> save anyway?</source>
        <translation>%1 lettres actuelles de la grille seront enregistrées comme indices.<byte value="xd"/> Enregistrer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Enter puzzle name</source>
        <translation>Saisissez le nom du puzzle</translation>
    </message>
    <message>
        <source>Puzzle name &quot;%1&quot; cannot be used.<byte value="xd"/>%2</source>
        <translation>Le nom de puzzle «&#xa0;%1&#xa0;» ne peut pas être utilisé.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>A puzzle named %1 is already saved. Replace it?<byte value="xd"/>Click &quot;No&quot; to enter another name</source>
        <translation>Un puzzle nommé %1 est déjà enregistré. Le remplacer&#xa0;?<byte value="xd"/>Cliquez sur «&#xa0;Non&#xa0;» pour saisir un autre nom</translation>
    </message>
    <message>
        <source>Save current case first?</source>
        <translation>Enregistrer d&apos;abord le puzzle actuel&#xa0;?</translation>
    </message>
    <message>
        <source>Error in puzzle %1. Not saved<byte value="xd"/>%2</source>
        <translation>Erreur dans le puzzle %1. Non enregistré<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Could not save the puzzle in %1<byte value="xd"/>%2</source>
        <translation>Impossible d&apos;enregistrer le puzzle dans %1<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Do you want to save current grid contents as initial hints after saving?<byte value="xd"/>Click &quot;No&quot; to restore grid to initial condition before saving<byte value="xd"/>Click &quot;Cancel&quot; to abort save operation</source>
        <translation>Voulez-vous enregistrer le contenu actuel de la grille comme indices de départ&#xa0;?<byte value="xd"/>Cliquez sur «&#xa0;Non&#xa0;» pour remettre la grille dans son état initial avant l&apos;enregistrement<byte value="xd"/>Cliquez sur «&#xa0;Annuler&#xa0;» pour abandonner l&apos;enregistrement</translation>
    </message>
    <message>
        <source>There are no saved puzzles in %1</source>
        <translation>Il n&apos;y a aucun puzzle enregistré dans %1</translation>
    </message>
    <message>
        <source>No puzzle selected</source>
        <translation>Aucun puzzle sélectionné</translation>
    </message>
    <message>
        <source>Could not read %1<byte value="xd"/>%2</source>
        <translation>Impossible de lire %1<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>End manual entry mode and set as current puzzle?</source>
        <translation>Terminer la saisie manuelle et en faire le puzzle actuel&#xa0;?</translation>
    </message>
    <message>
        <source>Solution already exists, search anyway?</source>
        <translation>Une solution existe déjà. Chercher quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Replace previous non-matching solution?</source>
        <translation>Remplacer la solution précédente, qui diffère&#xa0;?</translation>
    </message>
    <message>
        <source>No solution found</source>
        <translation>Aucune solution trouvée</translation>
    </message>
    <message>
        <source>Solution found</source>
        <translation>Solution trouvée</translation>
    </message>
    <message>
        <source>Could not read the familiarity levels of %1<byte value="xd"/>%2</source>
        <translation>Impossible de lire les niveaux de familiarité de %1<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Current grid contents will become permanent hint when puzzle is saved.  Continue?</source>
        <translation>Le contenu actuel de la grille deviendra des indices définitifs à l&apos;enregistrement du puzzle.  Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>The Available letters must be letters from A to Z<byte value="xd"/>correct and retry</source>
        <translation>Les lettres disponibles doivent être des lettres de A à Z<byte value="xd"/>Corrigez et réessayez</translation>
    </message>
    <message>
        <source>There must be %1 Available letters + prefilled grid letters<byte value="xd"/>You have defined %2 letters, correct and retry</source>
        <translation>Il faut %1 lettres disponibles + lettres déjà placées dans la grille<byte value="xd"/>Vous avez saisi %2 lettres&#xa0;; corrigez et réessayez</translation>
    </message>
    <message>
        <source>Do you want to switch to modify mode? (Any existing solution will be removed.)</source>
        <translation>Voulez-vous passer en mode modification&#xa0;? (Toute solution existante sera supprimée.)</translation>
    </message>
    <message>
        <source>Enter %1 letters here, then enter initial hint letters from this set into the grid.</source>
        <translation>Saisissez ici %1 lettres, puis placez dans la grille les lettres données, prises parmi elles.</translation>
    </message>
    <message>
        <source>Select Medium dictionary</source>
        <translation>Choisir la liste de mots moyenne</translation>
    </message>
    <message>
        <source>Select Large dictionary</source>
        <translation>Choisir la grande liste de mots</translation>
    </message>
    <message>
        <source>Select a dictionary</source>
        <translation>Choisir une liste de mots</translation>
    </message>
    <message>
        <source>Dictionaries (*.dic)</source>
        <translation>Listes de mots (*.dic)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Any file (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Dictionary file %1 not found</source>
        <translation>Fichier de liste de mots %1 introuvable</translation>
    </message>
    <message>
        <source>Dictionary file %1 could not be read<byte value="xd"/>%2</source>
        <translation>Le fichier de liste de mots %1 n&apos;a pas pu être lu<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Dictionary file %1 holds no words of %2 to %3 letters, so no puzzle can be made or solved with it.</source>
        <translation>Le fichier de liste de mots %1 ne contient aucun mot de %2 à %3 lettres&#xa0;: il ne permet ni de créer ni de résoudre un puzzle.</translation>
    </message>
    <message>
        <source>You found a valid grid! <byte value="xd"/>   Congratulations!<byte value="xd"/>It moves a letter of the starting position, so it is not kept as the puzzle&apos;s solution.</source>
        <translation>Vous avez trouvé une grille valide&#xa0;! <byte value="xd"/>   Félicitations&#xa0;!<byte value="xd"/>Elle déplace une lettre de la position de départ&#xa0;: elle n&apos;est donc pas gardée comme solution du puzzle.</translation>
    </message>
    <message>
        <source>You solved it! <byte value="xd"/>   Congratulations!<byte value="xd"/>You have the new high score of %1</source>
        <translation>Vous avez réussi&#xa0;! <byte value="xd"/>   Félicitations&#xa0;!<byte value="xd"/>Vous détenez le nouveau meilleur score&#xa0;: %1</translation>
    </message>
    <message>
        <source>You solved it! <byte value="xd"/>   Congratulations!</source>
        <translation>Vous avez réussi&#xa0;! <byte value="xd"/>   Félicitations&#xa0;!</translation>
    </message>
    <message>
        <source>You have a valid solution which doesn&apos;t match previous solution<byte value="xd"/>Replace previous?</source>
        <translation>Vous avez une solution valide qui diffère de la précédente<byte value="xd"/>Remplacer la précédente&#xa0;?</translation>
    </message>
    <message>
        <source>You found a solution! <byte value="xd"/>   Congratulations!</source>
        <translation>Vous avez trouvé une solution&#xa0;! <byte value="xd"/>   Félicitations&#xa0;!</translation>
    </message>
    <message>
        <source>Hints are only available for solved puzzles</source>
        <translation>Les indices ne sont disponibles que pour les puzzles dont la solution est connue</translation>
    </message>
    <message>
        <source>Cannot pre-fill, solution not yet calculated</source>
        <translation>Impossible de préremplir&#xa0;: la solution n&apos;est pas encore calculée</translation>
    </message>
    <message>
        <source>Available letters box contains %1 letters<byte value="xd"/>%2 letters must be specified before changing grid</source>
        <translation>La zone «&#xa0;Lettres disponibles&#xa0;» contient %1 lettres<byte value="xd"/>Il faut saisir %2 lettres avant de modifier la grille</translation>
    </message>
    <message>
        <source>Error in puzzle definition Size must be 3, 4, or 5 and GridLetters + FillLetters must be Size*Size</source>
        <translation>Erreur dans la définition du puzzle&#xa0;: Size doit valoir 3, 4 ou 5 et GridLetters + FillLetters doit faire Size*Size</translation>
    </message>
    <message>
        <source>%1x%1 Medium</source>
        <translation>%1x%1 (liste moyenne)</translation>
    </message>
    <message>
        <source>%1x%1 Large</source>
        <translation>%1x%1 (grande liste)</translation>
    </message>
    <message>
        <source>%1x%1 %2</source>
        <translation>%1x%1 (%2)</translation>
    </message>
    <message>
        <source>New record: fastest %1 puzzle, %2<byte value="xd"/>New record: best score for a %1 puzzle, %3</source>
        <translation>Nouveau record&#xa0;: temps le plus court pour un puzzle %1, %2<byte value="xd"/>Nouveau record&#xa0;: meilleur score pour un puzzle %1, %3</translation>
    </message>
    <message>
        <source>New record: fastest %1 puzzle, %2</source>
        <translation>Nouveau record&#xa0;: temps le plus court pour un puzzle %1, %2</translation>
    </message>
    <message>
        <source>New record: best score for a %1 puzzle, %2</source>
        <translation>Nouveau record&#xa0;: meilleur score pour un puzzle %1, %2</translation>
    </message>
    <message>
        <source>Grid size is %1 x %1</source>
        <translation>Taille de la grille&#xa0;: %1 x %1</translation>
    </message>
    <message>
        <source>Medium dictionary used</source>
        <translation>Liste de mots moyenne</translation>
    </message>
    <message>
        <source>Large dictionary used</source>
        <translation>Grande liste de mots</translation>
    </message>
    <message>
        <source>%1 dictionary used</source>
        <translation>Liste de mots %1</translation>
    </message>
    <message>
        <source>All words must be unique</source>
        <translation>Tous les mots doivent être différents</translation>
    </message>
    <message>
        <source>Duplicate words are allowed</source>
        <translation>Les mots en double sont permis</translation>
    </message>
    <message>
        <source>Difficulty: Easy</source>
        <translation>Difficulté&#xa0;: facile</translation>
    </message>
    <message>
        <source>Difficulty: Medium</source>
        <translation>Difficulté&#xa0;: moyenne</translation>
    </message>
    <message>
        <source>Difficulty: Hard</source>
        <translation>Difficulté&#xa0;: difficile</translation>
    </message>
    <message>
        <source>Difficulty: Expert</source>
        <translation>Difficulté&#xa0;: expert</translation>
    </message>
    <message>
        <source>%1 min: %2 secs</source>
        <translation>%1 min&#xa0;: %2 s</translation>
    </message>
    <message>
        <source>Tests= %1</source>
        <translation>Essais&#xa0;: %1</translation>
    </message>
    <message>
        <source>There must be %1 letters in grid + letters area</source>
        <translation>La grille et la zone des lettres doivent contenir %1 lettres en tout</translation>
    </message>
    <message>
        <source>No solution after trying %1 start words.  Keep looking?</source>
        <translation>Aucune solution après %1 mots de départ.  Continuer à chercher&#xa0;?</translation>
    </message>
    <message>
        <source>Search stopped after %1 tests; no solution found so far.</source>
        <translation>Recherche arrêtée après %1 essais&#xa0;; aucune solution trouvée jusqu&apos;ici.</translation>
    </message>
    <message>
        <source>The file is not in a supported encoding (it looks like UTF-16); save it as UTF-8 or ASCII text</source>
        <translation>Le fichier n&apos;est pas dans un codage pris en charge (il semble être en UTF-16)&#xa0;; enregistrez-le en texte UTF-8 ou ASCII</translation>
    </message>
    <message>
        <source>The file is damaged: it begins with NUL bytes where its text should be, as a crash or a full disk can leave a file. Restore it from a copy, or remove it.</source>
        <translation>Le fichier est endommagé&#xa0;: il commence par des octets NUL à la place de son texte, comme peut le laisser un plantage ou un disque plein. Restaurez-le à partir d&apos;une copie, ou supprimez-le.</translation>
    </message>
    <message>
        <source>GridLetters must agree with the solution (%1)</source>
        <translation>GridLetters doit concorder avec la solution (%1)</translation>
    </message>
    <message>
        <source>Size must be 3, 4 or 5 (%1)</source>
        <translation>Size doit valoir 3, 4 ou 5 (%1)</translation>
    </message>
    <message>
        <source>Dictionary must be 0 (Medium) or 1 (Large) (%1)</source>
        <translation>Dictionary doit valoir 0 (moyenne) ou 1 (grande) (%1)</translation>
    </message>
    <message>
        <source>Must be %1 Fill letters (%2)+grid letters (%3)</source>
        <translation>Il faut %1 lettres&#xa0;: FillLetters (%2) + lettres de la grille (%3)</translation>
    </message>
    <message>
        <source>Must be %1 dots and grid letters (%2)</source>
        <translation>Il faut %1 points et lettres de la grille (%2)</translation>
    </message>
    <message>
        <source>If solution exists, it must contain %1 letters(%2)</source>
        <translation>Une solution, si elle existe, doit contenir %1 lettres (%2)</translation>
    </message>
    <message>
        <source>FillLetters may hold only the letters A to Z (%1)</source>
        <translation>FillLetters ne peut contenir que les lettres A à Z (%1)</translation>
    </message>
    <message>
        <source>GridLetters may hold only dots and the letters A to Z (%1)</source>
        <translation>GridLetters ne peut contenir que des points et les lettres A à Z (%1)</translation>
    </message>
    <message>
        <source>Solution may hold only the letters A to Z (%1)</source>
        <translation>Solution ne peut contenir que les lettres A à Z (%1)</translation>
    </message>
    <message>
        <source>Error in puzzle %1. Not loaded<byte value="xd"/>%2</source>
        <translation>Erreur dans le puzzle %1. Non chargé<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>All your letters on the grid are right.</source>
        <translation>Toutes vos lettres sur la grille sont justes.</translation>
    </message>
    <message>
        <source>The puzzle of %1 is not out yet.</source>
        <translation>Le puzzle du %1 n&apos;est pas encore sorti.</translation>
    </message>
    <message>
        <source>Quadlex %1 · %2×%2 · %3 · %4 hint · streak %5</source>
        <translation>Quadlex %1 · %2×%2 · %3 · %4 indice · série %5</translation>
    </message>
    <message>
        <source>Quadlex %1 · %2×%2 · %3 · %4 hints · streak %5</source>
        <translation>Quadlex %1 · %2×%2 · %3 · %4 indices · série %5</translation>
    </message>
    <message>
        <source>Quadlex %1 · %2×%2 · %3 · %4 hint</source>
        <translation>Quadlex %1 · %2×%2 · %3 · %4 indice</translation>
    </message>
    <message>
        <source>Quadlex %1 · %2×%2 · %3 · %4 hints</source>
        <translation>Quadlex %1 · %2×%2 · %3 · %4 indices</translation>
    </message>
</context>
<context>
    <name>quadlex::NewPuzzleOptionsDialog</name>
    <message>
        <source>Options for new puzzles</source>
        <translation>Options des nouveaux puzzles</translation>
    </message>
    <message>
        <source>Word source &amp;dictionary</source>
        <translation>&amp;Liste de mots</translation>
    </message>
    <message>
        <source>&amp;Medium (Faster searches with fewer word choices}</source>
        <translation>&amp;Moyenne (recherches plus rapides, moins de mots)</translation>
    </message>
    <message>
        <source>&amp;Large (Slower searches but with more word choices) </source>
        <translation>&amp;Grande (recherches plus lentes, plus de mots) </translation>
    </message>
    <message>
        <source>Puzzle si&amp;ze</source>
        <translation>&amp;Taille du puzzle</translation>
    </message>
    <message>
        <source>&amp;3x3</source>
        <translation>&amp;3x3</translation>
    </message>
    <message>
        <source>&amp;4x4</source>
        <translation>&amp;4x4</translation>
    </message>
    <message>
        <source>&amp;5x5</source>
        <translation>&amp;5x5</translation>
    </message>
    <message>
        <source>All words must be &amp;unique</source>
        <translation>Tous les mots doivent être &amp;différents</translation>
    </message>
    <message>
        <source>Only puzzles with one &amp;solution</source>
        <translation>Uniquement des puzzles à &amp;solution unique</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Difficult&amp;y:</source>
        <translation>Di&amp;fficulté&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Everyday words only</source>
        <translation>Mots &amp;courants uniquement</translation>
    </message>
    <message>
        <source>Loc&amp;k given letters</source>
        <translation>&amp;Verrouiller les lettres données</translation>
    </message>
    <message>
        <source>Show right and &amp;wrong letters as I type</source>
        <translation>Montrer les lettres &amp;justes et fausses pendant la saisie</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Only s&amp;quares whose every word has a clue</source>
        <translation>Uniquement des ca&amp;rrés dont chaque mot a une définition</translation>
    </message>
    <message>
        <source>D&amp;ay:</source>
        <translation>Jo&amp;ur&#xa0;:</translation>
    </message>
</context>
<context>
    <name>quadlex::PuzzleListDialog</name>
    <message>
        <source>Available Puzzles</source>
        <translation>Puzzles enregistrés</translation>
    </message>
    <message>
        <source>Select a puzzle to &amp;load</source>
        <translation>&amp;Choisissez un puzzle à charger</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>quadlex::StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Records by puzzle size and word list</source>
        <translation>Records par taille de puzzle et liste de mots</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Liste de mots</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Résolus</translation>
    </message>
    <message>
        <source>Without hints</source>
        <translation>Sans indice</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Meilleur score</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Plus rapide</translation>
    </message>
    <message>
        <source>-</source>
        <translation>–</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Puzzles you solved yourself: not by the solver, not by hints alone.</source>
        <translation>Puzzles que vous avez résolus vous-même&#xa0;: ni par le programme, ni par les seuls indices.</translation>
    </message>
    <message>
        <source>Puzzle of the day</source>
        <translation>Puzzle du jour</translation>
    </message>
    <message>
        <source>Current streak (days in a row):</source>
        <translation>Série en cours (jours d&apos;affilée)&#xa0;:</translation>
    </message>
    <message>
        <source>Longest streak:</source>
        <translation>Plus longue série&#xa0;:</translation>
    </message>
    <message>
        <source>Days solved:</source>
        <translation>Jours résolus&#xa0;:</translation>
    </message>
</context>
<context>
    <name>quadlex::WordsDialog</name>
    <message>
        <source>Its file %1 has Windows (CR LF) line ends.</source>
        <translation>Son fichier %1 a des fins de ligne Windows (CR LF).</translation>
    </message>
    <message>
        <source>Its file %1 does not match its index.</source>
        <translation>Son fichier %1 ne correspond pas à son index.</translation>
    </message>
    <message>
        <source>To see the meanings, reinstall the package wordnet-base, for example with: &lt;b&gt;sudo apt install --reinstall wordnet-base&lt;/b&gt;</source>
        <translation>Pour voir les définitions, réinstallez le paquet wordnet-base, par exemple avec&#xa0;: &lt;b&gt;sudo apt install --reinstall wordnet-base&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Words of the square</source>
        <translation>Mots du carré</translation>
    </message>
    <message>
        <source>The meanings of the words come from WordNet, which is not installed here (no database in %1). To see them, install the package wordnet-base, for example with: &lt;b&gt;sudo apt install wordnet-base&lt;/b&gt;</source>
        <translation>Les définitions des mots viennent de WordNet, qui n&apos;est pas installé ici (pas de base de données dans %1). Pour les voir, installez le paquet wordnet-base, par exemple avec&#xa0;: &lt;b&gt;sudo apt install wordnet-base&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The meanings of the words come from WordNet, whose database in %1 is damaged.</source>
        <translation>Les définitions des mots viennent de WordNet, dont la base de données dans %1 est endommagée.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The same word as %1.</source>
        <translation>Le même mot que %1.</translation>
    </message>
    <message>
        <source>Its entry in WordNet is damaged.</source>
        <translation>Son entrée dans WordNet est endommagée.</translation>
    </message>
    <message>
        <source>Not in WordNet.</source>
        <translation>Absent de WordNet.</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
</context>
</TS>
