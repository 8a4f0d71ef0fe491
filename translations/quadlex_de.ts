<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>GridAccessible</name>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1, hint</source>
        <translation>%1, Tipp</translation>
    </message>
    <message>
        <source>%1, hint, right</source>
        <translation>%1, Tipp, richtig</translation>
    </message>
    <message>
        <source>%1, right</source>
        <translation>%1, richtig</translation>
    </message>
    <message>
        <source>%1, hint, wrong</source>
        <translation>%1, Tipp, falsch</translation>
    </message>
    <message>
        <source>%1, wrong</source>
        <translation>%1, falsch</translation>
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
        <translation>Willkommen bei Quadlex<byte value="xd"/>
<byte value="xd"/>
Ein Quadlex ist ein quadratisches Gitter aus Buchstaben, in dem jede<byte value="xd"/>
Zeile, von links nach rechts gelesen, und jede Spalte, von oben nach<byte value="xd"/>
unten gelesen, ein Wort ist. Die Wörter sind englisch.<byte value="xd"/>
<byte value="xd"/>
Sie kennen vielleicht Wortquadrate, deren Zeilen dieselben<byte value="xd"/>
Wörter wie ihre Spalten sind. In einem Quadlex müssen die<byte value="xd"/>
Zeilenwörter nicht die Spaltenwörter sein. Das macht Quadlexe<byte value="xd"/>
schwerer zu bauen und schwerer zu lösen, auch wenn kleine<byte value="xd"/>
oft ebenfalls symmetrisch ausfallen.<byte value="xd"/>
<byte value="xd"/>
Es gibt zwei Wortlisten zur Auswahl: Mittel, die schneller<byte value="xd"/>
durchsucht ist, und Groß, die viel mehr Wörter hat. Rätsel<byte value="xd"/>
gibt es in drei Größen: 3x3, 4x4 und 5x5.<byte value="xd"/>
<byte value="xd"/>
Die Seite „Spielen“ beginnt mit einem 3x3-Rätsel, in dem schon ein<byte value="xd"/>
Buchstabe steht. Die noch zu setzenden Buchstaben stehen im Feld „Verfügbare<byte value="xd"/>
Buchstaben“. Wählen Sie ein Feld mit der Maus oder den Pfeiltasten<byte value="xd"/>
und tippen Sie einen dieser Buchstaben; die Markierung rückt dann zum<byte value="xd"/>
nächsten Feld. Um einen Buchstaben in das Feld zurückzuschicken, drücken<byte value="xd"/>
Sie Entf oder die Leertaste auf seinem Feld, oder tippen Sie einfach<byte value="xd"/>
einen anderen Buchstaben darüber.<byte value="xd"/>
<byte value="xd"/>
Das Programm kann das aktuelle Rätsel für Sie lösen und neue<byte value="xd"/>
Rätsel erzeugen. Bei den größeren Formaten kann beides lange<byte value="xd"/>
dauern: Während das Programm sucht, ist ein STOPP-Feld zu<byte value="xd"/>
sehen, und ein Klick darauf beendet die Suche.<byte value="xd"/>
<byte value="xd"/>
Sie können auch ein Rätsel von Hand eingeben, das<byte value="xd"/>
aktuelle ändern, Rätsel unter einem Namen Ihrer<byte value="xd"/>
Wahl speichern und später wieder laden.<byte value="xd"/>
<byte value="xd"/>
Klicken Sie auf den Reiter „Spielen“, um zu beginnen.</translation>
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
        <translation>Spielregeln<byte value="xd"/>
<byte value="xd"/>
Bilden Sie sich kreuzende Wörter, waagerecht und senkrecht,<byte value="xd"/>
aus den Buchstaben im Feld „Verfügbare Buchstaben“.<byte value="xd"/>
<byte value="xd"/>
Wählen Sie ein Feld mit der Maus oder den Pfeiltasten<byte value="xd"/>
und tippen Sie einen Buchstaben aus dem Feld. Manche<byte value="xd"/>
Buchstaben können schon zu Beginn gesetzt sein.<byte value="xd"/>
<byte value="xd"/>
Leertaste oder Entf schickt den Buchstaben des gewählten<byte value="xd"/>
Feldes zurück. Tippen über einen Buchstaben ersetzt<byte value="xd"/>
ihn, und der alte Buchstabe kehrt zurück.<byte value="xd"/>
<byte value="xd"/>
Ist die Lösung bekannt, erscheinen richtige Buchstaben<byte value="xd"/>
grün und falsche rot, und jeder Klick auf „Tipp geben“<byte value="xd"/>
nimmt zuerst einen falschen Buchstaben zurück; gibt<byte value="xd"/>
es keinen, setzt er einen richtigen.<byte value="xd"/>
<byte value="xd"/>
Sobald das Feld leer ist, wird das Gitter geprüft: mit der bekannten<byte value="xd"/>
Lösung oder, wenn keine bekannt ist, mit der Wortliste.<byte value="xd"/>
<byte value="xd"/>
„Das Programm das Rätsel lösen lassen“ sucht eine Lösung<byte value="xd"/>
oder bietet an, die schon bekannte zu zeigen.<byte value="xd"/>
<byte value="xd"/>
Punkte für ein Rätsel mit unbekannter Lösung: +2 für jeden<byte value="xd"/>
gesetzten Buchstaben, -1 für jeden entfernten.<byte value="xd"/>
<byte value="xd"/>
Punkte für ein gelöstes Rätsel: +2 für jeden richtigen Buchstaben, -1 für<byte value="xd"/>
jeden falschen, der entfernt oder ersetzt wird, -1 für jeden Tipp.<byte value="xd"/>
<byte value="xd"/>
Der Highscore wird beim Speichern des Rätsels gesichert.</translation>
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
        <translation>Hinweise zum Erzeugen<byte value="xd"/>
<byte value="xd"/>
Im Optionsdialog wählen Sie die Rätselgröße und die Wortliste<byte value="xd"/>
und legen fest, ob alle Wörter verschieden sein müssen.<byte value="xd"/>
<byte value="xd"/>
Das Programm sucht dann in der gewählten Wortliste ein zufälliges<byte value="xd"/>
Rätsel, das eine Lösung hat. Bei den größeren Formaten kann das<byte value="xd"/>
dauern: Klicken Sie auf STOPP, um die Suche zu beenden; von Zeit<byte value="xd"/>
zu Zeit werden Sie gefragt, ob weitergesucht werden soll.<byte value="xd"/>
<byte value="xd"/>
Das neue Rätsel, GenCase (GenCase2 und so weiter, wenn<byte value="xd"/>
die Rätseldatei den Namen schon enthält), zeigt seinen<byte value="xd"/>
Buchstaben oben links im Gitter und die übrigen Buchstaben<byte value="xd"/>
im Feld „Verfügbare Buchstaben“.<byte value="xd"/>
<byte value="xd"/>
Die meisten dieser Rätsel lassen sich auf mehr als eine Weise füllen:<byte value="xd"/>
Das Quadrat senkrecht statt waagerecht gelesen braucht dieselben Buchstaben.<byte value="xd"/>
Ist im Optionsdialog „Nur Rätsel mit eindeutiger Lösung“ angekreuzt<byte value="xd"/>
(die Wahl wird gemerkt), fügt das Programm Tipps hinzu, meist ein<byte value="xd"/>
oder zwei weitere Buchstaben im Gitter, bis das eigene Quadrat des<byte value="xd"/>
Rätsels das einzige Gitter ist, das es vervollständigt; die Spielseite<byte value="xd"/>
zeigt dann „Eindeutige Lösung“.<byte value="xd"/>
<byte value="xd"/>
„Rätsel des Tages“ erzeugt das Rätsel des Tages für die<byte value="xd"/>
gewählte Größe und Wortliste, immer mit verschiedenen<byte value="xd"/>
Wörtern und eindeutiger Lösung: Alle mit derselben Wortliste<byte value="xd"/>
erhalten an diesem Tag dasselbe Rätsel.<byte value="xd"/>
<byte value="xd"/>
Hat das aktuelle Rätsel ungespeicherte Änderungen,<byte value="xd"/>
wird Ihnen zuerst angeboten, es zu speichern.</translation>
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
        <translation>Hinweise zum Bearbeiten<byte value="xd"/>
<byte value="xd"/>
Die Schaltfläche „Als aktuelles Rätsel übernehmen“ wird angezeigt.<byte value="xd"/>
<byte value="xd"/>
Im Optionsdialog können Sie die Wortliste ändern und wählen, ob alle<byte value="xd"/>
Wörter verschieden sein müssen; die Größe bleibt, wie sie ist.<byte value="xd"/>
<byte value="xd"/>
Verschieben Sie Buchstaben zwischen dem Gitter und dem Feld „Verfügbare Buchstaben“<byte value="xd"/>
wie beim Spielen. „Als aktuelles Rätsel übernehmen“ macht die Buchstaben,<byte value="xd"/>
die jetzt im Gitter stehen, zu den Anfangstipps des Rätsels.<byte value="xd"/>
<byte value="xd"/>
Die Änderungen bleiben nur erhalten, wenn Sie das Rätsel<byte value="xd"/>
speichern, unter seinem eigenen oder einem neuen Namen.</translation>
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
        <translation>Hinweise zur manuellen Eingabe<byte value="xd"/>
<byte value="xd"/>
Damit spielen Sie Rätsel aus anderen Quellen.<byte value="xd"/>
<byte value="xd"/>
Legen Sie im Optionsdialog die Größe, die Wortliste<byte value="xd"/>
und fest, ob alle Wörter verschieden sein müssen.<byte value="xd"/>
<byte value="xd"/>
Tippen Sie alle Buchstaben des Rätsels (9, 16 oder 25) in das<byte value="xd"/>
Feld „Verfügbare Buchstaben“. Tippen Sie dann die vorgegebenen<byte value="xd"/>
Buchstaben, aus dieser Menge genommen, in das Gitter.<byte value="xd"/>
<byte value="xd"/>
Drücken Sie „Als aktuelles Rätsel übernehmen“. Spielen Sie<byte value="xd"/>
dann das Rätsel, oder lassen Sie es vom Programm lösen.<byte value="xd"/>
<byte value="xd"/>
Ein Rätsel, das nach dem Finden einer Lösung gespeichert wird, behält<byte value="xd"/>
diese Lösung, sodass beim erneuten Laden Tipps verfügbar sind.</translation>
    </message>
</context>
<context>
    <name>PageTexts</name>
    <message>
        <source>Current Puzzle: %1</source>
        <translation>Aktuelles Rätsel: %1</translation>
    </message>
    <message>
        <source>Solution is Unknown</source>
        <translation>Lösung unbekannt</translation>
    </message>
    <message>
        <source>Solution is Known</source>
        <translation>Lösung bekannt</translation>
    </message>
    <message>
        <source>One solution</source>
        <translation>Eindeutige Lösung</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>0:0.000 (Min:Sec)</source>
        <translation>0:0,000 (Min:Sek)</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Zeit %1</translation>
    </message>
</context>
<context>
    <name>PlayPageView</name>
    <message>
        <source>Use these letters to fill  in grid words</source>
        <translation>Mit diesen Buchstaben die Wörter im Gitter bilden</translation>
    </message>
    <message>
        <source>&amp;Available Letters</source>
        <translation>&amp;Verfügbare Buchstaben</translation>
    </message>
    <message>
        <source>Add a hin&amp;t</source>
        <translation>&amp;Tipp geben</translation>
    </message>
    <message>
        <source>Puzzle grid</source>
        <translation>Rätselgitter</translation>
    </message>
    <message>
        <source>Play time of this game</source>
        <translation>Spielzeit dieser Partie</translation>
    </message>
    <message>
        <source>Let the program sol&amp;ve the current puzzle</source>
        <translation>Das Programm das Rätsel &amp;lösen lassen</translation>
    </message>
    <message>
        <source>Time taken</source>
        <translation>Benötigte Zeit</translation>
    </message>
    <message>
        <source>Search loops</source>
        <translation>Suchschritte</translation>
    </message>
    <message>
        <source>&amp;Restart current puzzle</source>
        <translation>Neu be&amp;ginnen</translation>
    </message>
    <message>
        <source>&amp;Save current puzzle...</source>
        <translation>Rätsel spei&amp;chern...</translation>
    </message>
    <message>
        <source>Set as &amp;current puzzle</source>
        <translation>Als a&amp;ktuelles Rätsel übernehmen</translation>
    </message>
    <message>
        <source>Select puzzle source</source>
        <translation>Rätselquelle wählen</translation>
    </message>
    <message>
        <source>L&amp;oad a puzzle</source>
        <translation>Rätsel la&amp;den</translation>
    </message>
    <message>
        <source>Generate a &amp;new puzzle</source>
        <translation>&amp;Neues Rätsel erzeugen</translation>
    </message>
    <message>
        <source>&amp;Manually enter a new puzzle</source>
        <translation>Rätsel &amp;manuell eingeben</translation>
    </message>
    <message>
        <source>Mo&amp;dify the current puzzle</source>
        <translation>Aktuelles Rätsel bea&amp;rbeiten</translation>
    </message>
    <message>
        <source>Puzzle o&amp;f the day</source>
        <translation>Rätsel des T&amp;ages</translation>
    </message>
    <message>
        <source>Play guidelines</source>
        <translation>Spielregeln</translation>
    </message>
    <message>
        <source>Generate guidelines</source>
        <translation>Hinweise zum Erzeugen</translation>
    </message>
    <message>
        <source>Modify guidelines</source>
        <translation>Hinweise zum Bearbeiten</translation>
    </message>
    <message>
        <source>Manual entry guidelines</source>
        <translation>Hinweise zur manuellen Eingabe</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOPP</translation>
    </message>
</context>
<context>
    <name>PuzzlePage</name>
    <message>
        <source>Place the letters below on the grid so that every row and every column is a word.</source>
        <translation>Setzen Sie die Buchstaben unten so in das Gitter, dass jede Zeile und jede Spalte ein Wort ergibt.</translation>
    </message>
    <message>
        <source>Available Letters</source>
        <translation>Verfügbare Buchstaben</translation>
    </message>
    <message>
        <source>Solution: %1</source>
        <translation>Lösung: %1</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Waagerecht</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Senkrecht</translation>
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
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt Hilfe einschließlich Qt-spezifischer Optionen an.</translation>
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
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>QuadlexApplication</name>
    <message>
        <source>There was not enough memory to finish this action, so it was stopped.</source>
        <translation>Für diese Aktion reichte der Speicher nicht aus; sie wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>SheetFiles</name>
    <message>
        <source>The file name must end in .pdf, .svg or .png</source>
        <translation>Der Dateiname muss auf .pdf, .svg oder .png enden</translation>
    </message>
    <message>
        <source>The picture could not be drawn</source>
        <translation>Das Bild konnte nicht gezeichnet werden</translation>
    </message>
</context>
<context>
    <name>SheetOutput</name>
    <message>
        <source>Export puzzle</source>
        <translation>Rätsel exportieren</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>&amp;Add a page with the solution</source>
        <translation>Eine Seite mit der &amp;Lösung anfügen</translation>
    </message>
    <message>
        <source>&amp;Add a page with the solution (no solution is known)</source>
        <translation>Eine Seite mit der &amp;Lösung anfügen (keine Lösung bekannt)</translation>
    </message>
    <message>
        <source>Print the solution on a second page?</source>
        <translation>Die Lösung auf einer zweiten Seite drucken?</translation>
    </message>
    <message>
        <source>No solution is known for this puzzle: only the puzzle page is printed.</source>
        <translation>Für dieses Rätsel ist keine Lösung bekannt: Nur die Rätselseite wird gedruckt.</translation>
    </message>
    <message>
        <source>Print puzzle</source>
        <translation>Rätsel drucken</translation>
    </message>
    <message>
        <source>The puzzle could not be printed.</source>
        <translation>Das Rätsel konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The puzzle could not be drawn.</source>
        <translation>Das Rätsel konnte nicht gezeichnet werden.</translation>
    </message>
</context>
<context>
    <name>WindowCommands</name>
    <message>
        <source>&amp;Load a puzzle...</source>
        <translation>Rätsel &amp;laden...</translation>
    </message>
    <message>
        <source>&amp;Generate a new puzzle...</source>
        <translation>&amp;Neues Rätsel erzeugen...</translation>
    </message>
    <message>
        <source>&amp;Manually enter a new puzzle...</source>
        <translation>Rätsel &amp;manuell eingeben...</translation>
    </message>
    <message>
        <source>Mo&amp;dify the current puzzle...</source>
        <translation>Aktuelles Rätsel bea&amp;rbeiten...</translation>
    </message>
    <message>
        <source>Puzzle o&amp;f the day...</source>
        <translation>Rätsel des &amp;Tages...</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>St&amp;atistik...</translation>
    </message>
    <message>
        <source>&amp;Save current puzzle...</source>
        <translation>Aktuelles Rätsel &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;Restart current puzzle</source>
        <translation>Rätsel von &amp;vorn beginnen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Add a &amp;hint</source>
        <translation>&amp;Tipp geben</translation>
    </message>
    <message>
        <source>&amp;Solve the current puzzle</source>
        <translation>Aktuelles Rätsel &amp;lösen</translation>
    </message>
    <message>
        <source>Set as &amp;current puzzle</source>
        <translation>Als &amp;aktuelles Rätsel übernehmen</translation>
    </message>
    <message>
        <source>S&amp;top the search</source>
        <translation>Suche a&amp;bbrechen</translation>
    </message>
    <message>
        <source>&amp;Words of the square</source>
        <translation>&amp;Wörter des Quadrats</translation>
    </message>
    <message>
        <source>&amp;User guide</source>
        <translation>&amp;Benutzerhandbuch (Englisch)</translation>
    </message>
    <message>
        <source>&amp;About Quadlex</source>
        <translation>&amp;Über Quadlex</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>S&amp;pielen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quadlex %1&lt;/h3&gt;&lt;p&gt;A word-square puzzle game: fill a square grid so that every row and every column is a word.&lt;/p&gt;&lt;p&gt;The word lists are built from SCOWL (Spell Checker Oriented Word Lists) by Kevin Atkinson and others, used under its copyright and permission notice (SCOWL-COPYRIGHT). The list of offensive words left out of new puzzles comes from the List of Dirty, Naughty, Obscene, and Otherwise Bad Words, licensed under CC-BY-4.0 (offensive-words.ATTRIBUTION).&lt;/p&gt;&lt;p&gt;The meanings of words come from WordNet 3.0, Copyright 2006 by Princeton University, when it is installed, used under its licence (WordNet-LICENSE).&lt;/p&gt;&lt;p&gt;How to play: the &lt;a href=&quot;%2&quot;&gt;user guide&lt;/a&gt; (F1).&lt;/p&gt;&lt;p&gt;%3. Quadlex is free software: you may redistribute and change it under the terms of the GNU General Public License, version 3 or later (%4). It comes with no warranty.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quadlex %1&lt;/h3&gt;&lt;p&gt;Ein Rätselspiel mit Wortquadraten: Füllen Sie ein quadratisches Gitter so, dass jede Zeile und jede Spalte ein Wort ergibt. Die Wörter sind englisch.&lt;/p&gt;&lt;p&gt;Die Wortlisten sind aus SCOWL (Spell Checker Oriented Word Lists) von Kevin Atkinson und anderen erstellt und werden gemäß dessen Urheberrechts- und Erlaubnisvermerk verwendet (SCOWL-COPYRIGHT). Die Liste anstößiger Wörter, die in neuen Rätseln nicht vorkommen, stammt aus der „List of Dirty, Naughty, Obscene, and Otherwise Bad Words“, lizenziert unter CC-BY-4.0 (offensive-words.ATTRIBUTION).&lt;/p&gt;&lt;p&gt;Die Bedeutungen der Wörter stammen aus WordNet 3.0, Copyright 2006 Princeton University, sofern es installiert ist, und werden gemäß dessen Lizenz verwendet (WordNet-LICENSE).&lt;/p&gt;&lt;p&gt;So wird gespielt: das &lt;a href=&quot;%2&quot;&gt;Benutzerhandbuch&lt;/a&gt; (F1). Das Handbuch gibt es nur auf Englisch.&lt;/p&gt;&lt;p&gt;%3. Quadlex ist freie Software: Sie dürfen es unter den Bedingungen der GNU General Public License, Version 3 oder später (%4), weitergeben und verändern. Es wird ohne jede Gewährleistung geliefert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Chec&amp;k</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>&amp;Clues</source>
        <translation>&amp;Hinweise</translation>
    </message>
    <message>
        <source>Vie&amp;w</source>
        <translation>An&amp;zeige</translation>
    </message>
    <message>
        <source>Copy &amp;result</source>
        <translation>&amp;Ergebnis kopieren</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Quadlex: a word-square puzzle game.</source>
        <translation>Quadlex: ein Rätselspiel mit Wortquadraten.</translation>
    </message>
</context>
<context>
    <name>quadlex::CluesPanel</name>
    <message>
        <source>Clues</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Waagerecht</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Senkrecht</translation>
    </message>
    <message>
        <source>Clues are shown for puzzles whose solution is known.</source>
        <translation>Hinweise gibt es nur für Rätsel, deren Lösung bekannt ist.</translation>
    </message>
    <message>
        <source>Clues are shown once the puzzle is set up.</source>
        <translation>Die Hinweise erscheinen, sobald das Rätsel fertig eingegeben ist.</translation>
    </message>
    <message>
        <source>Clues come from WordNet, which is not installed here. To see them, install the package wordnet-base, for example with: sudo apt install wordnet-base</source>
        <translation>Die Hinweise stammen aus WordNet, das hier nicht installiert ist. Um sie zu sehen, installieren Sie das Paket wordnet-base, zum Beispiel mit: sudo apt install wordnet-base</translation>
    </message>
    <message>
        <source>Across %1: %2</source>
        <translation>Waagerecht %1: %2</translation>
    </message>
    <message>
        <source>Down %1: %2</source>
        <translation>Senkrecht %1: %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Current row</source>
        <translation>Aktuelle Zeile</translation>
    </message>
    <message>
        <source>Current column</source>
        <translation>Aktuelle Spalte</translation>
    </message>
    <message>
        <source>%1 letters, starting with %2</source>
        <translation>%1 Buchstaben, beginnt mit %2</translation>
    </message>
</context>
<context>
    <name>quadlex::HelpWindow</name>
    <message>
        <source>Quadlex user guide</source>
        <translation>Quadlex-Benutzerhandbuch (Englisch)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>Open in &amp;browser</source>
        <translation>Im &amp;Browser öffnen</translation>
    </message>
    <message>
        <source>Find in the guide</source>
        <translation>Im Handbuch suchen</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>Vo&amp;rheriger</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächster</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>The user guide is not there: %1 is missing.</source>
        <translation>Das Benutzerhandbuch fehlt: %1 ist nicht vorhanden.</translation>
    </message>
</context>
<context>
    <name>quadlex::MainWindow</name>
    <message>
        <source>Quadlex, Version 3.01</source>
        <translation>Quadlex, Version 3.01</translation>
    </message>
    <message>
        <source>About Quadlex</source>
        <translation>Über Quadlex</translation>
    </message>
    <message>
        <source>Click here for the Quadlex user guide: %1</source>
        <translation>Hier klicken für das Quadlex-Benutzerhandbuch (Englisch): %1</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Pla&amp;y</source>
        <translation>Sp&amp;ielen</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Einführung</translation>
    </message>
    <message>
        <source>  &amp;Introduction  </source>
        <translation>  &amp;Einführung  </translation>
    </message>
</context>
<context>
    <name>quadlex::Message</name>
    <message>
        <source>Could not write %1<byte value="xd"/>%2</source>
        <translation>%1 konnte nicht geschrieben werden<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Es ist ein Ordner.</translation>
    </message>
    <message>
        <source>It is not a regular file (a link, a pipe or a device).</source>
        <translation>Es ist keine gewöhnliche Datei (eine Verknüpfung, eine Pipe oder ein Gerät).</translation>
    </message>
    <message>
        <source>It is not a game kept by this program, and it is left as it is.</source>
        <translation>Es ist keine von diesem Programm gesicherte Partie und bleibt unverändert.</translation>
    </message>
    <message>
        <source>The game in progress could not be kept in %1<byte value="xd"/>%2</source>
        <translation>Die laufende Partie konnte nicht in %1 gesichert werden<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The puzzle name must not be empty.</source>
        <translation>Der Rätselname darf nicht leer sein.</translation>
    </message>
    <message>
        <source>The puzzle name must not contain &apos;]&apos;.</source>
        <translation>Der Rätselname darf kein &apos;]&apos; enthalten.</translation>
    </message>
    <message>
        <source>The puzzle name must not contain a line break.</source>
        <translation>Der Rätselname darf keinen Zeilenumbruch enthalten.</translation>
    </message>
    <message>
        <source>The puzzle name must not begin or end with a blank.</source>
        <translation>Der Rätselname darf nicht mit einem Leerzeichen beginnen oder enden.</translation>
    </message>
    <message>
        <source>Save current puzzle</source>
        <translation>Aktuelles Rätsel speichern</translation>
    </message>
    <message>
        <source><byte value="xd"/>Solution not known. <byte value="xd"/> save anyway?</source>
        <translation><byte value="xd"/>Lösung nicht bekannt. <byte value="xd"/> Trotzdem speichern?</translation>
    </message>
    <message>
        <source>All %1 grid letters will be saved as hints: nothing would be left to place.<byte value="xd"/>Solution not known. <byte value="xd"/> save anyway?</source>
        <translation>Alle %1 Buchstaben im Gitter werden als Tipps gespeichert: Es bliebe nichts mehr zu setzen.<byte value="xd"/>Lösung nicht bekannt. <byte value="xd"/> Trotzdem speichern?</translation>
    </message>
    <message>
        <source>All %1 grid letters will be saved as hints: nothing would be left to place.<byte value="xd"/> save anyway?</source>
        <translation>Alle %1 Buchstaben im Gitter werden als Tipps gespeichert: Es bliebe nichts mehr zu setzen.<byte value="xd"/> Trotzdem speichern?</translation>
    </message>
    <message>
        <source>%1 current grid letters will be saved as hints.<byte value="xd"/>Solution not known. <byte value="xd"/> save anyway?</source>
        <translation>%1 Buchstaben im Gitter werden als Tipps gespeichert.<byte value="xd"/>Lösung nicht bekannt. <byte value="xd"/> Trotzdem speichern?</translation>
    </message>
    <message>
        <source>%1 current grid letters will be saved as hints.<byte value="xd"/> save anyway?</source>
        <translation>%1 Buchstaben im Gitter werden als Tipps gespeichert.<byte value="xd"/> Trotzdem speichern?</translation>
    </message>
    <message>
        <source>Enter puzzle name</source>
        <translation>Namen des Rätsels eingeben</translation>
    </message>
    <message>
        <source>Puzzle name &quot;%1&quot; cannot be used.<byte value="xd"/>%2</source>
        <translation>Der Rätselname „%1“ ist nicht möglich.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>A puzzle named %1 is already saved. Replace it?<byte value="xd"/>Click &quot;No&quot; to enter another name</source>
        <translation>Ein Rätsel namens %1 ist bereits gespeichert. Ersetzen?<byte value="xd"/>Klicken Sie auf „Nein“, um einen anderen Namen einzugeben</translation>
    </message>
    <message>
        <source>Save current case first?</source>
        <translation>Aktuelles Rätsel zuerst speichern?</translation>
    </message>
    <message>
        <source>Error in puzzle %1. Not saved<byte value="xd"/>%2</source>
        <translation>Fehler im Rätsel %1. Nicht gespeichert<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Could not save the puzzle in %1<byte value="xd"/>%2</source>
        <translation>Das Rätsel konnte nicht in %1 gespeichert werden<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Do you want to save current grid contents as initial hints after saving?<byte value="xd"/>Click &quot;No&quot; to restore grid to initial condition before saving<byte value="xd"/>Click &quot;Cancel&quot; to abort save operation</source>
        <translation>Soll der jetzige Inhalt des Gitters als Anfangstipps gespeichert werden?<byte value="xd"/>Klicken Sie auf „Nein“, um das Gitter vor dem Speichern auf den Anfangszustand zurückzusetzen<byte value="xd"/>Klicken Sie auf „Abbrechen“, um das Speichern abzubrechen</translation>
    </message>
    <message>
        <source>There are no saved puzzles in %1</source>
        <translation>In %1 sind keine Rätsel gespeichert</translation>
    </message>
    <message>
        <source>No puzzle selected</source>
        <translation>Kein Rätsel ausgewählt</translation>
    </message>
    <message>
        <source>Could not read %1<byte value="xd"/>%2</source>
        <translation>%1 konnte nicht gelesen werden<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>End manual entry mode and set as current puzzle?</source>
        <translation>Manuelle Eingabe beenden und als aktuelles Rätsel übernehmen?</translation>
    </message>
    <message>
        <source>Solution already exists, search anyway?</source>
        <translation>Es gibt bereits eine Lösung. Trotzdem suchen?</translation>
    </message>
    <message>
        <source>Replace previous non-matching solution?</source>
        <translation>Die bisherige, abweichende Lösung ersetzen?</translation>
    </message>
    <message>
        <source>No solution found</source>
        <translation>Keine Lösung gefunden</translation>
    </message>
    <message>
        <source>Solution found</source>
        <translation>Lösung gefunden</translation>
    </message>
    <message>
        <source>Could not read the familiarity levels of %1<byte value="xd"/>%2</source>
        <translation>Die Bekanntheitsstufen von %1 konnten nicht gelesen werden<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Current grid contents will become permanent hint when puzzle is saved.  Continue?</source>
        <translation>Der jetzige Inhalt des Gitters wird beim Speichern zu festen Tipps.  Fortfahren?</translation>
    </message>
    <message>
        <source>The Available letters must be letters from A to Z<byte value="xd"/>correct and retry</source>
        <translation>Die verfügbaren Buchstaben müssen Buchstaben von A bis Z sein<byte value="xd"/>Bitte korrigieren und erneut versuchen</translation>
    </message>
    <message>
        <source>There must be %1 Available letters + prefilled grid letters<byte value="xd"/>You have defined %2 letters, correct and retry</source>
        <translation>Verfügbare Buchstaben und vorgegebene Buchstaben im Gitter müssen zusammen %1 sein<byte value="xd"/>Sie haben %2 Buchstaben angegeben; bitte korrigieren und erneut versuchen</translation>
    </message>
    <message>
        <source>Do you want to switch to modify mode? (Any existing solution will be removed.)</source>
        <translation>Zum Bearbeiten wechseln? (Eine vorhandene Lösung wird entfernt.)</translation>
    </message>
    <message>
        <source>Enter %1 letters here, then enter initial hint letters from this set into the grid.</source>
        <translation>Geben Sie hier %1 Buchstaben ein und setzen Sie dann die vorgegebenen Buchstaben daraus in das Gitter.</translation>
    </message>
    <message>
        <source>Select Medium dictionary</source>
        <translation>Mittlere Wortliste auswählen</translation>
    </message>
    <message>
        <source>Select Large dictionary</source>
        <translation>Große Wortliste auswählen</translation>
    </message>
    <message>
        <source>Select a dictionary</source>
        <translation>Wortliste auswählen</translation>
    </message>
    <message>
        <source>Dictionaries (*.dic)</source>
        <translation>Wortlisten (*.dic)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Any file (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Dictionary file %1 not found</source>
        <translation>Wortlistendatei %1 nicht gefunden</translation>
    </message>
    <message>
        <source>Dictionary file %1 could not be read<byte value="xd"/>%2</source>
        <translation>Wortlistendatei %1 konnte nicht gelesen werden<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Dictionary file %1 holds no words of %2 to %3 letters, so no puzzle can be made or solved with it.</source>
        <translation>Die Wortlistendatei %1 enthält keine Wörter mit %2 bis %3 Buchstaben; damit lässt sich kein Rätsel erzeugen oder lösen.</translation>
    </message>
    <message>
        <source>You found a valid grid! <byte value="xd"/>   Congratulations!<byte value="xd"/>It moves a letter of the starting position, so it is not kept as the puzzle&apos;s solution.</source>
        <translation>Sie haben ein gültiges Gitter gefunden! <byte value="xd"/>   Herzlichen Glückwunsch!<byte value="xd"/>Es verschiebt einen Buchstaben der Anfangsstellung und wird deshalb nicht als Lösung des Rätsels übernommen.</translation>
    </message>
    <message>
        <source>You solved it! <byte value="xd"/>   Congratulations!<byte value="xd"/>You have the new high score of %1</source>
        <translation>Gelöst! <byte value="xd"/>   Herzlichen Glückwunsch!<byte value="xd"/>Sie haben den neuen Highscore von %1</translation>
    </message>
    <message>
        <source>You solved it! <byte value="xd"/>   Congratulations!</source>
        <translation>Gelöst! <byte value="xd"/>   Herzlichen Glückwunsch!</translation>
    </message>
    <message>
        <source>You have a valid solution which doesn&apos;t match previous solution<byte value="xd"/>Replace previous?</source>
        <translation>Sie haben eine gültige Lösung, die von der bisherigen abweicht<byte value="xd"/>Die bisherige ersetzen?</translation>
    </message>
    <message>
        <source>You found a solution! <byte value="xd"/>   Congratulations!</source>
        <translation>Sie haben eine Lösung gefunden! <byte value="xd"/>   Herzlichen Glückwunsch!</translation>
    </message>
    <message>
        <source>Hints are only available for solved puzzles</source>
        <translation>Tipps gibt es nur für Rätsel mit bekannter Lösung</translation>
    </message>
    <message>
        <source>Cannot pre-fill, solution not yet calculated</source>
        <translation>Vorausfüllen nicht möglich, die Lösung ist noch nicht berechnet</translation>
    </message>
    <message>
        <source>Available letters box contains %1 letters<byte value="xd"/>%2 letters must be specified before changing grid</source>
        <translation>Das Feld „Verfügbare Buchstaben“ enthält %1 Buchstaben<byte value="xd"/>Vor dem Ändern des Gitters müssen %2 Buchstaben angegeben sein</translation>
    </message>
    <message>
        <source>Error in puzzle definition Size must be 3, 4, or 5 and GridLetters + FillLetters must be Size*Size</source>
        <translation>Fehler in der Rätseldefinition: Size muss 3, 4 oder 5 sein, und GridLetters + FillLetters müssen Size*Size ergeben</translation>
    </message>
    <message>
        <source>%1x%1 Medium</source>
        <translation>%1x%1 (mittlere Liste)</translation>
    </message>
    <message>
        <source>%1x%1 Large</source>
        <translation>%1x%1 (große Liste)</translation>
    </message>
    <message>
        <source>%1x%1 %2</source>
        <translation>%1x%1 (%2)</translation>
    </message>
    <message>
        <source>New record: fastest %1 puzzle, %2<byte value="xd"/>New record: best score for a %1 puzzle, %3</source>
        <translation>Neuer Rekord: schnellste Zeit für ein Rätsel %1, %2<byte value="xd"/>Neuer Rekord: bester Punktestand für ein Rätsel %1, %3</translation>
    </message>
    <message>
        <source>New record: fastest %1 puzzle, %2</source>
        <translation>Neuer Rekord: schnellste Zeit für ein Rätsel %1, %2</translation>
    </message>
    <message>
        <source>New record: best score for a %1 puzzle, %2</source>
        <translation>Neuer Rekord: bester Punktestand für ein Rätsel %1, %2</translation>
    </message>
    <message>
        <source>Grid size is %1 x %1</source>
        <translation>Gittergröße %1 x %1</translation>
    </message>
    <message>
        <source>Medium dictionary used</source>
        <translation>Mittlere Wortliste</translation>
    </message>
    <message>
        <source>Large dictionary used</source>
        <translation>Große Wortliste</translation>
    </message>
    <message>
        <source>%1 dictionary used</source>
        <translation>Wortliste %1</translation>
    </message>
    <message>
        <source>All words must be unique</source>
        <translation>Alle Wörter müssen verschieden sein</translation>
    </message>
    <message>
        <source>Duplicate words are allowed</source>
        <translation>Doppelte Wörter sind erlaubt</translation>
    </message>
    <message>
        <source>Difficulty: Easy</source>
        <translation>Schwierigkeit: Leicht</translation>
    </message>
    <message>
        <source>Difficulty: Medium</source>
        <translation>Schwierigkeit: Mittel</translation>
    </message>
    <message>
        <source>Difficulty: Hard</source>
        <translation>Schwierigkeit: Schwer</translation>
    </message>
    <message>
        <source>Difficulty: Expert</source>
        <translation>Schwierigkeit: Experte</translation>
    </message>
    <message>
        <source>%1 min: %2 secs</source>
        <translation>%1 Min.: %2 Sek.</translation>
    </message>
    <message>
        <source>Tests= %1</source>
        <translation>Versuche: %1</translation>
    </message>
    <message>
        <source>There must be %1 letters in grid + letters area</source>
        <translation>Gitter und Buchstabenfeld müssen zusammen %1 Buchstaben enthalten</translation>
    </message>
    <message>
        <source>No solution after trying %1 start words.  Keep looking?</source>
        <translation>Keine Lösung nach %1 Anfangswörtern.  Weitersuchen?</translation>
    </message>
    <message>
        <source>Search stopped after %1 tests; no solution found so far.</source>
        <translation>Suche nach %1 Versuchen angehalten; bisher keine Lösung gefunden.</translation>
    </message>
    <message>
        <source>The file is not in a supported encoding (it looks like UTF-16); save it as UTF-8 or ASCII text</source>
        <translation>Die Datei hat keine unterstützte Kodierung (sie sieht nach UTF-16 aus); speichern Sie sie als UTF-8- oder ASCII-Text</translation>
    </message>
    <message>
        <source>The file is damaged: it begins with NUL bytes where its text should be, as a crash or a full disk can leave a file. Restore it from a copy, or remove it.</source>
        <translation>Die Datei ist beschädigt: Sie beginnt mit NUL-Bytes, wo ihr Text stehen sollte, wie es nach einem Absturz oder bei voller Festplatte vorkommt. Stellen Sie sie aus einer Kopie wieder her oder entfernen Sie sie.</translation>
    </message>
    <message>
        <source>GridLetters must agree with the solution (%1)</source>
        <translation>GridLetters muss zur Lösung passen (%1)</translation>
    </message>
    <message>
        <source>Size must be 3, 4 or 5 (%1)</source>
        <translation>Size muss 3, 4 oder 5 sein (%1)</translation>
    </message>
    <message>
        <source>Dictionary must be 0 (Medium) or 1 (Large) (%1)</source>
        <translation>Dictionary muss 0 (Mittel) oder 1 (Groß) sein (%1)</translation>
    </message>
    <message>
        <source>Must be %1 Fill letters (%2)+grid letters (%3)</source>
        <translation>Es müssen %1 Buchstaben sein: FillLetters (%2) + Gitterbuchstaben (%3)</translation>
    </message>
    <message>
        <source>Must be %1 dots and grid letters (%2)</source>
        <translation>Es müssen %1 Punkte und Gitterbuchstaben sein (%2)</translation>
    </message>
    <message>
        <source>If solution exists, it must contain %1 letters(%2)</source>
        <translation>Eine vorhandene Lösung muss %1 Buchstaben enthalten (%2)</translation>
    </message>
    <message>
        <source>FillLetters may hold only the letters A to Z (%1)</source>
        <translation>FillLetters darf nur die Buchstaben A bis Z enthalten (%1)</translation>
    </message>
    <message>
        <source>GridLetters may hold only dots and the letters A to Z (%1)</source>
        <translation>GridLetters darf nur Punkte und die Buchstaben A bis Z enthalten (%1)</translation>
    </message>
    <message>
        <source>Solution may hold only the letters A to Z (%1)</source>
        <translation>Solution darf nur die Buchstaben A bis Z enthalten (%1)</translation>
    </message>
    <message>
        <source>Error in puzzle %1. Not loaded<byte value="xd"/>%2</source>
        <translation>Fehler im Rätsel %1. Nicht geladen<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>All your letters on the grid are right.</source>
        <translation>Alle Ihre Buchstaben im Gitter sind richtig.</translation>
    </message>
    <message>
        <source>The puzzle of %1 is not out yet.</source>
        <translation>Das Rätsel vom %1 gibt es noch nicht.</translation>
    </message>
    <message>
        <source>Quadlex %1 · %2×%2 · %3 · %4 hint · streak %5</source>
        <translation>Quadlex %1 · %2×%2 · %3 · %4 Tipp · Serie %5</translation>
    </message>
    <message>
        <source>Quadlex %1 · %2×%2 · %3 · %4 hints · streak %5</source>
        <translation>Quadlex %1 · %2×%2 · %3 · %4 Tipps · Serie %5</translation>
    </message>
    <message>
        <source>Quadlex %1 · %2×%2 · %3 · %4 hint</source>
        <translation>Quadlex %1 · %2×%2 · %3 · %4 Tipp</translation>
    </message>
    <message>
        <source>Quadlex %1 · %2×%2 · %3 · %4 hints</source>
        <translation>Quadlex %1 · %2×%2 · %3 · %4 Tipps</translation>
    </message>
</context>
<context>
    <name>quadlex::NewPuzzleOptionsDialog</name>
    <message>
        <source>Options for new puzzles</source>
        <translation>Optionen für neue Rätsel</translation>
    </message>
    <message>
        <source>Word source &amp;dictionary</source>
        <translation>&amp;Wortliste</translation>
    </message>
    <message>
        <source>&amp;Medium (Faster searches with fewer word choices}</source>
        <translation>&amp;Mittel (schnellere Suche, weniger Wörter)</translation>
    </message>
    <message>
        <source>&amp;Large (Slower searches but with more word choices) </source>
        <translation>&amp;Groß (langsamere Suche, mehr Wörter) </translation>
    </message>
    <message>
        <source>Puzzle si&amp;ze</source>
        <translation>&amp;Rätselgröße</translation>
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
        <translation>Alle Wörter müssen &amp;verschieden sein</translation>
    </message>
    <message>
        <source>Only puzzles with one &amp;solution</source>
        <translation>Nur Rätsel mit &amp;eindeutiger Lösung</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Difficult&amp;y:</source>
        <translation>&amp;Schwierigkeit:</translation>
    </message>
    <message>
        <source>&amp;Everyday words only</source>
        <translation>Nur &amp;Alltagswörter</translation>
    </message>
    <message>
        <source>Loc&amp;k given letters</source>
        <translation>Vorgegebene Buchstaben s&amp;perren</translation>
    </message>
    <message>
        <source>Show right and &amp;wrong letters as I type</source>
        <translation>Richtige und falsche Buchstaben beim &amp;Tippen zeigen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>Only s&amp;quares whose every word has a clue</source>
        <translation>Nur &amp;Quadrate, deren Wörter alle einen Hinweis haben</translation>
    </message>
    <message>
        <source>D&amp;ay:</source>
        <translation>&amp;Datum:</translation>
    </message>
</context>
<context>
    <name>quadlex::PuzzleListDialog</name>
    <message>
        <source>Available Puzzles</source>
        <translation>Gespeicherte Rätsel</translation>
    </message>
    <message>
        <source>Select a puzzle to &amp;load</source>
        <translation>Rätsel zum &amp;Laden auswählen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>quadlex::StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Records by puzzle size and word list</source>
        <translation>Rekorde nach Rätselgröße und Wortliste</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Wortliste</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Without hints</source>
        <translation>Ohne Tipps</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Bester Punktestand</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Schnellste Zeit</translation>
    </message>
    <message>
        <source>-</source>
        <translation>–</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Puzzles you solved yourself: not by the solver, not by hints alone.</source>
        <translation>Rätsel, die Sie selbst gelöst haben: nicht vom Programm und nicht allein durch Tipps.</translation>
    </message>
    <message>
        <source>Puzzle of the day</source>
        <translation>Rätsel des Tages</translation>
    </message>
    <message>
        <source>Current streak (days in a row):</source>
        <translation>Aktuelle Serie (Tage in Folge):</translation>
    </message>
    <message>
        <source>Longest streak:</source>
        <translation>Längste Serie:</translation>
    </message>
    <message>
        <source>Days solved:</source>
        <translation>Gelöste Tage:</translation>
    </message>
</context>
<context>
    <name>quadlex::WordsDialog</name>
    <message>
        <source>Its file %1 has Windows (CR LF) line ends.</source>
        <translation>Die Datei %1 hat Windows-Zeilenenden (CR LF).</translation>
    </message>
    <message>
        <source>Its file %1 does not match its index.</source>
        <translation>Die Datei %1 passt nicht zu ihrem Index.</translation>
    </message>
    <message>
        <source>To see the meanings, reinstall the package wordnet-base, for example with: &lt;b&gt;sudo apt install --reinstall wordnet-base&lt;/b&gt;</source>
        <translation>Um die Bedeutungen zu sehen, installieren Sie das Paket wordnet-base neu, zum Beispiel mit: &lt;b&gt;sudo apt install --reinstall wordnet-base&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Words of the square</source>
        <translation>Wörter des Quadrats</translation>
    </message>
    <message>
        <source>The meanings of the words come from WordNet, which is not installed here (no database in %1). To see them, install the package wordnet-base, for example with: &lt;b&gt;sudo apt install wordnet-base&lt;/b&gt;</source>
        <translation>Die Bedeutungen der Wörter stammen aus WordNet, das hier nicht installiert ist (keine Datenbank in %1). Um sie zu sehen, installieren Sie das Paket wordnet-base, zum Beispiel mit: &lt;b&gt;sudo apt install wordnet-base&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The meanings of the words come from WordNet, whose database in %1 is damaged.</source>
        <translation>Die Bedeutungen der Wörter stammen aus WordNet, dessen Datenbank in %1 beschädigt ist.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The same word as %1.</source>
        <translation>Dasselbe Wort wie %1.</translation>
    </message>
    <message>
        <source>Its entry in WordNet is damaged.</source>
        <translation>Sein Eintrag in WordNet ist beschädigt.</translation>
    </message>
    <message>
        <source>Not in WordNet.</source>
        <translation>Nicht in WordNet.</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
</context>
</TS>
