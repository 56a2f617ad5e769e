<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Card</name>
    <message>
        <source>Table</source>
        <extracomment>In each corner of a table card, above or below the table number. Short: it is set in large type in the corner</extracomment>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>SOUTH</source>
        <extracomment>A seat name on a table card, in large capitals along the edge where that player sits</extracomment>
        <translation>SÜD</translation>
    </message>
    <message>
        <source>EAST</source>
        <translation>OST</translation>
    </message>
    <message>
        <source>NORTH</source>
        <translation>NORD</translation>
    </message>
    <message>
        <source>WEST</source>
        <translation>WEST</translation>
    </message>
    <message>
        <source>Round</source>
        <extracomment>A column head of the table&apos;s schedule: the round&apos;s number</extracomment>
        <translation>Runde</translation>
    </message>
    <message>
        <source>N/S</source>
        <extracomment>The North-South pair: a column head, and the seat in a move (&quot;Go Next to Table 5 N/S&quot;). Keep it short</extracomment>
        <translation>N/S</translation>
    </message>
    <message>
        <source>E/W</source>
        <extracomment>The East-West pair: a column head, and the seat in a move (&quot;Go Next to Table 5 E/W&quot;). Keep it short</extracomment>
        <translation>O/W</translation>
    </message>
    <message>
        <source>Boards</source>
        <extracomment>A column head: the boards played in the round</extracomment>
        <translation>Boards</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Over the columns that say where the pairs and the boards go for the next round</extracomment>
        <translation>Nächste</translation>
    </message>
    <message>
        <source>%1 Relay</source>
        <extracomment>A Howell round&apos;s boards in the schedule when another table plays them too: %1 is the boards, &quot;1-2&quot;</extracomment>
        <translation>%1 Relais</translation>
    </message>
    <message>
        <source>Printed using Ostrana Rev %1</source>
        <extracomment>Under the title of a Howell card: %1 is the version, &quot;1.4.0&quot;</extracomment>
        <translation>Gedruckt mit Ostrana Version %1</translation>
    </message>
    <message>
        <source>Section %1</source>
        <extracomment>Under the title of a card or guide of a game of sections: %1 is the section&apos;s letters, &quot;B&quot;</extracomment>
        <translation>Sektion %1</translation>
    </message>
    <message>
        <source>Section</source>
        <extracomment>Over a Mitchell card&apos;s section letters, in large type</extracomment>
        <translation>Sektion</translation>
    </message>
    <message>
        <source>Stay</source>
        <extracomment>Where a pair goes next, in a round&apos;s row: it stays at its seat</extracomment>
        <translation>Bleiben</translation>
    </message>
    <message>
        <source>Stay, sit %1</source>
        <extracomment>In a round&apos;s row: the pair stays at the table and turns round to the other seat, %1 &quot;N/S&quot; or &quot;E/W&quot;</extracomment>
        <translation>Bleiben, Platz %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>In a round&apos;s row: where the pair goes next, %1 the table, %2 the seat &quot;N/S&quot; or &quot;E/W&quot;: &quot;5 E/W&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Sit out</source>
        <extracomment>The pair sits out the next round (a round&apos;s row; the boards column of a round the table has one pair)</extracomment>
        <translation>Aussetzen</translation>
    </message>
    <message>
        <source>Stay, sit out</source>
        <extracomment>In a round&apos;s row: the pair sits out the next round where it is</extracomment>
        <translation>Bleiben, aussetzen</translation>
    </message>
    <message>
        <source>Sit out at %1 %2</source>
        <extracomment>In a round&apos;s row: the pair sits out the next round at %1 the table, %2 the seat: &quot;Sit out at 1 E/W&quot;</extracomment>
        <translation>Aussetzen an %1 %2</translation>
    </message>
    <message>
        <source>Remain Stationary</source>
        <extracomment>On the seat sides, in small type along the edge: the pair stays at this table all the game</extracomment>
        <translation>Sitzen bleiben</translation>
    </message>
    <message>
        <source>Remain Here - Switch Seats as Indicated</source>
        <extracomment>On the seat sides of a stationary pair whose schedule turns it round in some rounds</extracomment>
        <translation>Hier bleiben – Plätze wechseln wie angegeben</translation>
    </message>
    <message>
        <source>Go Next to Table %1</source>
        <extracomment>On the seat sides: after every round the pair goes to table %1, seated as its schedule says</extracomment>
        <translation>Wechseln Sie zu Tisch %1</translation>
    </message>
    <message>
        <source>Go Next to Table %1 %2</source>
        <extracomment>On the seat sides: after every round the pair goes to table %1, seat %2 &quot;N/S&quot; or &quot;E/W&quot;</extracomment>
        <translation>Wechseln Sie zu Tisch %1 %2</translation>
    </message>
    <message>
        <source>Remain Here and Sit %1</source>
        <extracomment>On the seat sides: the pair stays and turns round to seat %1, &quot;N/S&quot; or &quot;E/W&quot;</extracomment>
        <translation>Hier bleiben, Platz %1</translation>
    </message>
    <message>
        <source>Sit Out the Next Round</source>
        <extracomment>On the seat sides: the pair sits out the round after each one</extracomment>
        <translation>Nächste Runde aussetzen</translation>
    </message>
    <message>
        <source>Remain Here and Sit Out</source>
        <extracomment>On the seat sides: the pair sits out the next round at this table</extracomment>
        <translation>Hier bleiben und aussetzen</translation>
    </message>
    <message>
        <source>Sit Out Next at Table %1 %2</source>
        <extracomment>On the seat sides: the pair sits out the next round at table %1, seat %2 &quot;N/S&quot; or &quot;E/W&quot;</extracomment>
        <translation>Als Nächstes aussetzen an Tisch %1 %2</translation>
    </message>
    <message>
        <source>Next Table: See Each Round</source>
        <extracomment>On the seat sides when the pair&apos;s move changes from round to round: each round&apos;s row gives it</extracomment>
        <translation>Nächster Tisch: je nach Runde</translation>
    </message>
    <message>
        <source>Boards stay</source>
        <extracomment>Where the table&apos;s boards go next, in a round&apos;s row: they stay at the table</extracomment>
        <translation>Boards bleiben</translation>
    </message>
    <message>
        <source>Stand</source>
        <extracomment>In a round&apos;s row: the boards go to the stand (the boards no table plays in the round)</extracomment>
        <translation>Ablage</translation>
    </message>
    <message>
        <source>%1 stay</source>
        <extracomment>In a round&apos;s row, for boards that go more than one way: %1 the boards, &quot;1-2&quot;, stay at the table</extracomment>
        <translation>%1 bleiben</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>In a round&apos;s row: %1 the boards, &quot;5-6&quot;, go to %2 the tables, &quot;7&quot; or &quot;1 and 8&quot;
----------
On the master sheet: %1 the boards, &quot;5-6&quot;, go to %2 the tables, &quot;7&quot;</extracomment>
        <translation>%1 an %2</translation>
    </message>
    <message>
        <source>%1 to the stand</source>
        <extracomment>In a round&apos;s row: %1 the boards, &quot;17-18&quot;, go to the stand</extracomment>
        <translation>%1 zum Ablagetisch</translation>
    </message>
    <message>
        <source>stay</source>
        <extracomment>On the master sheet under a table&apos;s boards, as short as a cell needs: the boards stay</extracomment>
        <translation>bleiben</translation>
    </message>
    <message>
        <source>to stand</source>
        <extracomment>On the master sheet: the boards go to the stand</extracomment>
        <translation>zur Ablage</translation>
    </message>
    <message>
        <source>to %1</source>
        <extracomment>On the master sheet: the boards go to %1 the tables, &quot;7&quot; or &quot;1 and 8&quot;</extracomment>
        <translation>an %1</translation>
    </message>
    <message>
        <source>%1 to stand</source>
        <extracomment>On the master sheet: %1 the boards, &quot;5-6&quot;, go to the stand</extracomment>
        <translation>%1 zur Ablage</translation>
    </message>
    <message>
        <source>The boards stay at this table.</source>
        <extracomment>In a card&apos;s centre, where the boards go after every round</extracomment>
        <translation>Die Boards bleiben an diesem Tisch.</translation>
    </message>
    <message>
        <source>After each round the boards go to the stand.</source>
        <translation>Nach jeder Runde gehen die Boards zum Ablagetisch.</translation>
    </message>
    <message>
        <source>After each round the boards go to Table %1.</source>
        <extracomment>In a card&apos;s centre: %1 is the table</extracomment>
        <translation>Nach jeder Runde gehen die Boards an Tisch %1.</translation>
    </message>
    <message>
        <source>After each round the boards go to Tables %1, which share them.</source>
        <extracomment>In a card&apos;s centre: %1 lists the tables, &quot;6 and 7&quot;</extracomment>
        <translation>Nach jeder Runde gehen die Boards an die Tische %1, die sie teilen.</translation>
    </message>
    <message>
        <source>Shared with table %1</source>
        <extracomment>Under a round&apos;s row: the round&apos;s boards are played at %1 the other table too</extracomment>
        <translation>Geteilt mit Tisch %1</translation>
    </message>
    <message>
        <source>Shared with tables %1</source>
        <extracomment>Under a round&apos;s row: %1 lists the other tables, &quot;5 and 6&quot;</extracomment>
        <translation>Geteilt mit Tischen %1</translation>
    </message>
    <message>
        <source>%1 shared with table %2</source>
        <extracomment>Under a round&apos;s row: %1 the boards, &quot;5-6&quot;, are played at %2 the other table too</extracomment>
        <translation>%1 geteilt mit Tisch %2</translation>
    </message>
    <message>
        <source>%1 shared with tables %2</source>
        <translation>%1 geteilt mit Tischen %2</translation>
    </message>
    <message>
        <source>Every round the boards are shared with Table %1.</source>
        <extracomment>In a card&apos;s centre: %1 is the other table</extracomment>
        <translation>In jeder Runde werden die Boards mit Tisch %1 geteilt.</translation>
    </message>
    <message>
        <source>Every round the boards are shared with Tables %1.</source>
        <extracomment>In a card&apos;s centre: %1 lists the other tables, &quot;5 and 6&quot;</extracomment>
        <translation>In jeder Runde werden die Boards mit den Tischen %1 geteilt.</translation>
    </message>
    <message>
        <source>From the stand</source>
        <extracomment>Under a round&apos;s row: the round&apos;s boards come from the stand</extracomment>
        <translation>Vom Ablagetisch</translation>
    </message>
    <message>
        <source>%1 from the stand</source>
        <extracomment>Under a round&apos;s row: %1 the boards, &quot;5-6&quot;, come from the stand</extracomment>
        <translation>%1 vom Ablagetisch</translation>
    </message>
    <message>
        <source>From round 2 on, the boards come from the stand.</source>
        <translation>Ab Runde 2 kommen die Boards vom Ablagetisch.</translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are not played.</source>
        <extracomment>Under a round&apos;s row where nobody plays: %1 the boards, &quot;9-12&quot;, counted by %n</extracomment>
        <translation>
            <numerusform>Board %1 wird nicht gespielt.</numerusform>
            <numerusform>Boards %1 werden nicht gespielt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are not played: they stay here.</source>
        <translation>
            <numerusform>Board %1 wird nicht gespielt: es bleibt hier.</numerusform>
            <numerusform>Boards %1 werden nicht gespielt: sie bleiben hier.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are not played: put them on the stand.</source>
        <translation>
            <numerusform>Board %1 wird nicht gespielt: auf den Ablagetisch legen.</numerusform>
            <numerusform>Boards %1 werden nicht gespielt: auf den Ablagetisch legen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are not played: pass them to Table %2.</source>
        <extracomment>%1 the boards, &quot;9-12&quot;, counted by %n; %2 is the table they go to</extracomment>
        <translation>
            <numerusform>Board %1 wird nicht gespielt: an Tisch %2 weitergeben.</numerusform>
            <numerusform>Boards %1 werden nicht gespielt: an Tisch %2 weitergeben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are not played: pass them to Tables %2.</source>
        <extracomment>%1 the boards, &quot;9-12&quot;, counted by %n; %2 lists the tables they go to, &quot;2 and 3&quot;</extracomment>
        <translation>
            <numerusform>Board %1 wird nicht gespielt: an die Tische %2 weitergeben.</numerusform>
            <numerusform>Boards %1 werden nicht gespielt: an die Tische %2 weitergeben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are not played: %2.</source>
        <extracomment>%1 the boards, &quot;9-12&quot;, counted by %n; %2 where each part goes, &quot;9-10 to 7; 11-12 stay&quot;</extracomment>
        <translation>
            <numerusform>Board %1 wird nicht gespielt: %2.</numerusform>
            <numerusform>Boards %1 werden nicht gespielt: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are played at Table %2.</source>
        <extracomment>Under a round&apos;s row where nobody plays: %1 the boards, counted by %n, are played at table %2</extracomment>
        <translation>
            <numerusform>Board %1 wird an Tisch %2 gespielt.</numerusform>
            <numerusform>Boards %1 werden an Tisch %2 gespielt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are played at Tables %2.</source>
        <extracomment>%1 the boards, counted by %n; %2 lists the tables, &quot;1 and 2&quot;</extracomment>
        <translation>
            <numerusform>Board %1 wird an den Tischen %2 gespielt.</numerusform>
            <numerusform>Boards %1 werden an den Tischen %2 gespielt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Arrow-switch: N/S play the E/W hands</source>
        <extracomment>Under a round&apos;s row: in this round the N/S pair plays the E/W cards</extracomment>
        <translation>Achsentausch: N/S spielt die O/W-Karten</translation>
    </message>
    <message>
        <source>Skip: %1 pairs skip a table</source>
        <extracomment>Under a round&apos;s row: after it the pairs of %1, &quot;N/S&quot; or &quot;E/W&quot;, go one table further</extracomment>
        <translation>Hammelsprung: %1-Paare überspringen einen Tisch</translation>
    </message>
    <message>
        <source>The moves of table %1 are not the same after every round, as a Howell card tells them</source>
        <extracomment>A refusal: %1 is the table; the movement is not a Howell whose moves a card tells once</extracomment>
        <translation>Die Wechsel von Tisch %1 sind nicht nach jeder Runde gleich, wie eine Howell-Karte sie angibt</translation>
    </message>
    <message>
        <source>The movement has no sections</source>
        <translation>Das Movement hat keine Sektionen</translation>
    </message>
    <message>
        <source>Section %1 of the movement has no tables</source>
        <extracomment>A refusal: %1 is the section&apos;s letters</extracomment>
        <translation>Sektion %1 des Movements hat keine Tische</translation>
    </message>
    <message>
        <source>Section text &quot;%1&quot; is longer than %2 characters</source>
        <extracomment>A refusal: %1 the letters given, %2 the most letters a section may have</extracomment>
        <translation>Sektionstext „%1“ ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>the table card of table %1 does not fit the page, even in %2-point type: its rounds are wider than the page</source>
        <extracomment>A refusal, one clause after &quot;ostrana: &quot;: %1 the table, %2 the smallest size of type in points</extracomment>
        <translation>die Tischkarte von Tisch %1 passt nicht auf die Seite, selbst in %2-Punkt-Schrift: ihre Runden sind breiter als die Seite</translation>
    </message>
    <message>
        <source>the table card of table %1, %3 does not fit the page, even in %2-point type: its rounds are wider than the page</source>
        <extracomment>The same in a game of sections: %3 is &quot;Section B&quot;</extracomment>
        <translation>die Tischkarte von Tisch %1, %3 passt nicht auf die Seite, selbst in %2-Punkt-Schrift: ihre Runden sind breiter als die Seite</translation>
    </message>
    <message>
        <source>the table card of table %1 does not fit the page, even in %2-point type: its rounds are taller than the page</source>
        <translation>die Tischkarte von Tisch %1 passt nicht auf die Seite, selbst in %2-Punkt-Schrift: ihre Runden sind höher als die Seite</translation>
    </message>
    <message>
        <source>the table card of table %1, %3 does not fit the page, even in %2-point type: its rounds are taller than the page</source>
        <translation>die Tischkarte von Tisch %1, %3 passt nicht auf die Seite, selbst in %2-Punkt-Schrift: ihre Runden sind höher als die Seite</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <extracomment>A failure: the printer chosen (a print queue, a PDF file, a preview) cannot take the job</extracomment>
        <translation>Der gewählte Drucker ist ungültig</translation>
    </message>
</context>
<context>
    <name>Changes</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A change refused: %1 what the director wrote (&quot;7@3&quot;), %2 why it is refused</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>Numbers without a gap, in the middle of a sentence: &quot;1 to 8&quot;</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>1 alone</source>
        <extracomment>The only round, table or pair of a section, after &quot;whose rounds are&quot;</extracomment>
        <translation>nur 1</translation>
    </message>
    <message>
        <source>the movement</source>
        <extracomment>Where a round, table or pair is not, in a movement of one section</extracomment>
        <translation>das Movement</translation>
    </message>
    <message>
        <source>section %1</source>
        <extracomment>Where a round, table or pair is not, in a movement of several sections: %1 its name</extracomment>
        <translation>Sektion %1</translation>
    </message>
    <message>
        <source>pair %1</source>
        <extracomment>In the middle of a sentence: %1 a pair as the director writes it (&quot;7&quot;, &quot;7NS&quot;)</extracomment>
        <translation>Paar %1</translation>
    </message>
    <message>
        <source>table %1</source>
        <extracomment>In the middle of a sentence: %1 a table</extracomment>
        <translation>Tisch %1</translation>
    </message>
    <message>
        <source>tables %1</source>
        <extracomment>In the middle of a sentence: %1 tables as the director wrote them (&quot;3-5&quot;)</extracomment>
        <translation>Tische %1</translation>
    </message>
    <message>
        <source>the movement has no sections</source>
        <translation>das Movement hat keine Sektionen</translation>
    </message>
    <message>
        <source>section %1 is not in the movement: its sections are %2</source>
        <extracomment>%1 a section&apos;s name, %2 the sections listed (&quot;A and B&quot;)</extracomment>
        <translation>das Movement hat keine Sektion %1 (Sektionen: %2)</translation>
    </message>
    <message>
        <source>%1 is in no section of the movement</source>
        <extracomment>%1 &quot;pair 7&quot;, &quot;table 9&quot; or &quot;tables 3-5&quot;</extracomment>
        <translation>%1 ist in keiner Sektion des Movements</translation>
    </message>
    <message>
        <source>%1 is in sections %2: name its section, as %3</source>
        <extracomment>%1 &quot;pair 7&quot;, &quot;table 9&quot; or &quot;tables 3-5&quot;, %2 the sections listed (&quot;A and B&quot;), %3 how to write it (&quot;A:7&quot;)</extracomment>
        <translation>%1 ist in den Sektionen %2: nennen Sie die Sektion, etwa %3</translation>
    </message>
    <message>
        <source>pair %1 is in a two-winner section: name its line, as %2 or %3</source>
        <extracomment>%2 and %3 as the director writes them (&quot;7NS&quot;, &quot;7EW&quot;)</extracomment>
        <translation>Paar %1 ist in einer Sektion mit zwei Siegern: nennen Sie die Linie, etwa %2 oder %3</translation>
    </message>
    <message>
        <source>pair %1 names a line, but section %2 has one winner: name the pair as %3</source>
        <extracomment>%1 as written (&quot;7NS&quot;), %2 a section&apos;s name, %3 the pair&apos;s number</extracomment>
        <translation>Paar %1 nennt eine Linie, aber Sektion %2 hat einen Sieger: schreiben Sie das Paar als %3</translation>
    </message>
    <message>
        <source>pair %1 is not in %2</source>
        <extracomment>%2 &quot;the movement&quot; or &quot;section B&quot;</extracomment>
        <translation>%2 hat kein Paar %1</translation>
    </message>
    <message>
        <source>pair %1 is not in %2, whose pairs are %3</source>
        <extracomment>%2 &quot;the movement&quot; or &quot;section B&quot;, %3 its pairs (&quot;1 to 8&quot;, &quot;1, 3 and 5&quot;)</extracomment>
        <translation>%2 hat kein Paar %1 (Paare: %3)</translation>
    </message>
    <message>
        <source>pair %1 is not in %2, and the pair its half table misses would be %3</source>
        <extracomment>%2 &quot;the movement&quot; or &quot;section B&quot;, %3 a pair (&quot;8&quot;)</extracomment>
        <translation>%2 hat kein Paar %1, und das Paar, das am halben Tisch fehlt, wäre %3</translation>
    </message>
    <message>
        <source>pair %1 has no place in round %2: no %3 seat is free there</source>
        <extracomment>%3 the pair&apos;s line, &quot;N/S&quot; or &quot;E/W&quot;</extracomment>
        <translation>Paar %1 hat in Runde %2 keinen Platz: dort ist kein %3-Platz frei</translation>
    </message>
    <message>
        <source>pair %1 has no place in round %2: no pair sits out there</source>
        <translation>Paar %1 hat in Runde %2 keinen Platz: dort setzt kein Paar aus</translation>
    </message>
    <message>
        <source>pair %1 has places at tables %2 in round %3 and takes only one: give it the rounds where one pair waits</source>
        <extracomment>%2 the tables listed (&quot;2 and 5&quot;)</extracomment>
        <translation>Paar %1 hat in Runde %3 Plätze an den Tischen %2 und nimmt nur einen: geben Sie ihm die Runden, in denen ein Paar wartet</translation>
    </message>
    <message>
        <source>pair %1 would play against itself at table %2 in round %3</source>
        <translation>Paar %1 würde in Runde %3 an Tisch %2 gegen sich selbst spielen</translation>
    </message>
    <message>
        <source>pair %1 is already at table %2 in round %3</source>
        <translation>Paar %1 ist in Runde %3 schon an Tisch %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a pair and its rounds: write PAIR@ROUNDS, as 7@1, 7@6- or 7@1-2 (7NS@1 for a pair of a two-winner section)</source>
        <extracomment>%1 what the director wrote; PAIR@ROUNDS and the examples are typed as they are (NS, EW)</extracomment>
        <translation>„%1“ ist kein Paar mit Runden: schreiben Sie PAIR@ROUNDS, etwa 7@1, 7@6- oder 7@1-2 (7NS@1 für ein Paar einer Sektion mit zwei Siegern)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: rounds start at 1</source>
        <extracomment>%1 what the director wrote (&quot;7@0&quot;)</extracomment>
        <translation>„%1“: Runden beginnen bei 1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the rounds run backwards: give the first round first</source>
        <extracomment>%1 what the director wrote (&quot;7@5-2&quot;)</extracomment>
        <translation>„%1“: die Runden laufen rückwärts: geben Sie die erste Runde zuerst an</translation>
    </message>
    <message>
        <source>%1 is in no section of the movement: name the section it joins, as %2</source>
        <extracomment>%1 &quot;pair 8&quot;, %2 how to write it (&quot;A:8@3&quot;)</extracomment>
        <translation>%1 ist in keiner Sektion des Movements: nennen Sie die Sektion, in die es kommt, etwa %2</translation>
    </message>
    <message>
        <source>round %1 is not in %2, whose rounds are %3</source>
        <extracomment>%2 &quot;the movement&quot; or &quot;section B&quot;, %3 its rounds (&quot;1 to 7&quot;, &quot;1 and 2&quot;, &quot;1 alone&quot;)</extracomment>
        <translation>%2 hat keine Runde %1 (Runden: %3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a pair or pairs: write 7, 3-5 or, in a two-winner section, 7NS or 3-5EW</source>
        <extracomment>%1 what the director wrote; the examples are typed as they are (NS, EW)</extracomment>
        <translation>„%1“ ist kein Paar und keine Paare: schreiben Sie 7, 3-5 oder, in einer Sektion mit zwei Siegern, 7NS oder 3-5EW</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a table or tables: write 4 or 3-5</source>
        <extracomment>%1 what the director wrote</extracomment>
        <translation>„%1“ ist kein Tisch und keine Tische: schreiben Sie 4 oder 3-5</translation>
    </message>
    <message>
        <source>table %1 is not in %2, whose tables are %3</source>
        <extracomment>%2 &quot;the movement&quot; or &quot;section B&quot;, %3 its tables (&quot;1 to 7&quot;, &quot;1 and 2&quot;, &quot;1 alone&quot;)</extracomment>
        <translation>%2 hat keinen Tisch %1 (Tische: %3)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--check and --language cannot be used together: --check prints the findings alone</source>
        <translation>--check und --language gehen nicht zusammen: --check gibt nur die Befunde aus</translation>
    </message>
    <message>
        <source>--movement and --language cannot be used together: --movement writes the movement file and prints nothing</source>
        <translation>--movement und --language gehen nicht zusammen: --movement schreibt die Movement-Datei und druckt nichts</translation>
    </message>
    <message>
        <source>unknown language %1: use one of %2</source>
        <extracomment>%1 is the code given, %2 the codes Ostrana has: &quot;en, nl, de, ...&quot;</extracomment>
        <translation>unbekannte Sprache %1: verwenden Sie eine von %2</translation>
    </message>
    <message>
        <source>%1 to %2, or a half table %3 to %4 (or %5.5)</source>
        <extracomment>The numbers of tables a command takes: %1 to %2 whole tables, %3 to %4 half tables (&quot;2½&quot;), %5.5 the first half table written with a point</extracomment>
        <translation>%1 bis %2, oder ein halber Tisch %3 bis %4 (oder %5.5)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The end of the list of papers: %1 those before the last (&quot;A4, Letter&quot;), %2 the last</extracomment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>--guides and --movement cannot be used together: choose one</source>
        <translation>--guides und --movement gehen nicht zusammen: wählen Sie eines</translation>
    </message>
    <message>
        <source>--movement and %1 cannot be used together: --movement writes the movement file and prints nothing</source>
        <extracomment>%1 is an option (&quot;--pdf&quot;)</extracomment>
        <translation>--movement und %1 gehen nicht zusammen: --movement schreibt die Movement-Datei und druckt nichts</translation>
    </message>
    <message>
        <source>--movement needs a file name, or - for standard output</source>
        <translation>--movement braucht einen Dateinamen, oder - für die Standardausgabe</translation>
    </message>
    <message>
        <source>--guides and --single cannot be used together: the guides are of the whole movement</source>
        <translation>--guides und --single gehen nicht zusammen: die Laufkarten gelten dem ganzen Movement</translation>
    </message>
    <message>
        <source>%1 written to %2</source>
        <extracomment>%1 what the movement file holds (&quot;7 rounds of the movement for 4½ tables&quot;), %2 its path</extracomment>
        <translation>%1 in %2 geschrieben</translation>
    </message>
    <message>
        <source>standard output is closed</source>
        <translation>die Standardausgabe ist geschlossen</translation>
    </message>
    <message>
        <source>PDF</source>
        <extracomment>What a file holds, in &quot;give the PDF a file name&quot;</extracomment>
        <translation>PDF-Datei</translation>
    </message>
    <message>
        <source>the PDF</source>
        <extracomment>What is written, in &quot;cannot write the PDF to standard output: ...&quot;</extracomment>
        <translation>das PDF</translation>
    </message>
    <message>
        <source>movement file</source>
        <extracomment>What a file holds, in &quot;give the movement file a file name&quot;</extracomment>
        <translation>Movement-Datei</translation>
    </message>
    <message>
        <source>the movement</source>
        <extracomment>What is written, in &quot;cannot write the movement to standard output: ...&quot;</extracomment>
        <translation>das Movement</translation>
    </message>
    <message>
        <source>cannot write %1 to standard output: %2</source>
        <extracomment>%1 what was to be written (&quot;the PDF&quot;), %2 why it was not (&quot;Broken pipe&quot;)</extracomment>
        <translation>kann %1 nicht in die Standardausgabe schreiben: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 the file&apos;s path, %2 why it was not written (&quot;the file is read-only&quot;)</extracomment>
        <translation>kann %1 nicht schreiben: %2</translation>
    </message>
    <message>
        <source>there are no printers</source>
        <translation>es gibt keine Drucker</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <extracomment>A line of --list-printers: %1 is the default printer&apos;s name</extracomment>
        <translation>%1 (Standard)</translation>
    </message>
    <message>
        <source>%1: %2 tables, %3 pairs, %4 rounds of %5 boards, one winner. %6.</source>
        <extracomment>A line of &quot;ostrana movements&quot;: %1 the movement&apos;s name, %2 tables, %3 pairs, %4 rounds, %5 boards a round, %6 the movement&apos;s description</extracomment>
        <translation>%1: %2 Tische, %3 Paare, %4 Runden zu %5 Boards, ein Sieger. %6.</translation>
    </message>
    <message>
        <source>%1: %2 tables, %3 pairs, %4 rounds of %5 boards, two winners. %6.</source>
        <translation>%1: %2 Tische, %3 Paare, %4 Runden zu %5 Boards, zwei Sieger. %6.</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <extracomment>%1 says which font stands in for which</extracomment>
        <translation>Warnung: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n rounds of the movement for %1 tables</source>
        <extracomment>What a movement file written holds: %n its rounds, %1 the tables (&quot;4½&quot;, &quot;7 and 8&quot;)</extracomment>
        <translation>
            <numerusform>%n Runde des Movements für %1 Tische</numerusform>
            <numerusform>%n Runden des Movements für %1 Tische</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rounds of the Mitchell movement for %1 tables</source>
        <translation>
            <numerusform>%n Runde des Mitchell-Movements für %1 Tische</numerusform>
            <numerusform>%n Runden des Mitchell-Movements für %1 Tische</numerusform>
        </translation>
    </message>
    <message>
        <source>No card differs from %1: nothing printed</source>
        <extracomment>%1 is the movement file as first printed</extracomment>
        <translation>Keine Karte weicht von %1 ab: nichts gedruckt</translation>
    </message>
    <message>
        <source>The movement of %1</source>
        <extracomment>What a movement file written holds: %1 the file it was read from</extracomment>
        <translation>Das Movement aus %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The end of a list: %1 the items before the last, %2 the last (&quot;howell and mitchell&quot;)</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>unknown option %1 (see ostrana --help)</source>
        <extracomment>%1 is the option as written (&quot;--colour&quot;)</extracomment>
        <translation>unbekannte Option %1 (siehe ostrana --help)</translation>
    </message>
    <message>
        <source>%1 (see ostrana --help)</source>
        <extracomment>%1 is Qt&apos;s own words for an option given without its value, or with one it takes none</extracomment>
        <translation>%1 (siehe ostrana --help)</translation>
    </message>
    <message>
        <source>%1 to %2%3</source>
        <extracomment>The numbers an option takes: %1 the least, %2 the most, %3 nothing or what they are for (&quot; for 4½ tables&quot;)</extracomment>
        <translation>%1 bis %2%3</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number: use %3</source>
        <extracomment>%1 the option (&quot;--rounds&quot;), %2 the value given, %3 the numbers it takes (&quot;1 to 7&quot;)</extracomment>
        <translation>%1 %2 ist keine ganze Zahl: verwenden Sie %3</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3</source>
        <translation>%1 %2 liegt außerhalb von %3</translation>
    </message>
    <message>
        <source>for %1 tables</source>
        <extracomment>What the numbers an option takes are for, after &quot;1 to 7&quot;: %1 the tables (&quot;4½&quot;, &quot;7 and 8&quot;)</extracomment>
        <translation>für %1 Tische</translation>
    </message>
    <message>
        <source>--section %1 %2</source>
        <extracomment>%1 the letters given, %2 what is wrong with them (&quot;has 4 characters: at most 3&quot;)</extracomment>
        <translation>--section %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>--section %1 gives %n names for %2 sections: give one for each, separated by commas</source>
        <extracomment>%1 the names given (&quot;A,B&quot;), %n how many they are, %2 the sections of the game</extracomment>
        <translation>
            <numerusform>--section %1 gibt %n Namen für %2 Sektionen: geben Sie einen je Sektion an, durch Kommas getrennt</numerusform>
            <numerusform>--section %1 gibt %n Namen für %2 Sektionen: geben Sie einen je Sektion an, durch Kommas getrennt</numerusform>
        </translation>
    </message>
    <message>
        <source>--section %1 leaves a section without a name: give each one letter or more</source>
        <translation>--section %1 lässt eine Sektion ohne Namen: geben Sie jeder einen Buchstaben oder mehr</translation>
    </message>
    <message>
        <source>--section %1 names two sections %2: give each its own</source>
        <extracomment>%1 the names given (&quot;A,B,A&quot;), %2 the name given twice</extracomment>
        <translation>--section %1 nennt zwei Sektionen %2: geben Sie jeder einen eigenen Namen</translation>
    </message>
    <message>
        <source>--cards chooses the table cards: not with --guides or --movement</source>
        <translation>--cards wählt die Tischkarten: nicht mit --guides oder --movement</translation>
    </message>
    <message>
        <source>--cards %1 is not a kind of card: use classic or moves</source>
        <translation>--cards %1 ist keine Kartenart: verwenden Sie classic oder moves</translation>
    </message>
    <message>
        <source>%1 is not a number of tables for howell: use %2</source>
        <extracomment>%1 the tables given, %2 the numbers of tables the Howell takes</extracomment>
        <translation>%1 ist keine Tischzahl für howell: verwenden Sie %2</translation>
    </message>
    <message>
        <source>%1 sections are too many for one game: give at most %2</source>
        <translation>%1 Sektionen sind zu viele für ein Spiel: geben Sie höchstens %2 an</translation>
    </message>
    <message>
        <source>--cards classic is for one Howell of %1 to %2 tables without --section: there is no classic card for %3 tables</source>
        <extracomment>%1 and %2 the fewest and most tables of a classic Howell card, %3 the tables given</extracomment>
        <translation>--cards classic gilt für einen Howell mit %1 bis %2 Tischen ohne --section: für %3 Tische gibt es keine klassische Karte</translation>
    </message>
    <message>
        <source>--arrow-switch %1 is not auto or rounds from 1 to %2%3, such as %4</source>
        <extracomment>%1 the rounds given, %2 the last round, %3 what the rounds are for (&quot; for 7 tables&quot;), %4 an example (&quot;6,7&quot;)</extracomment>
        <translation>--arrow-switch %1 ist weder auto noch Runden von 1 bis %2%3, etwa %4</translation>
    </message>
    <message>
        <source>--arrow-switch %1 names round %2 twice</source>
        <translation>--arrow-switch %1 nennt Runde %2 zweimal</translation>
    </message>
    <message>
        <source>%1 is not a number of tables for mitchell: use %2</source>
        <extracomment>%1 the tables given, %2 the numbers of tables the Mitchell takes</extracomment>
        <translation>%1 ist keine Tischzahl für mitchell: verwenden Sie %2</translation>
    </message>
    <message>
        <source>--cards classic is for one Mitchell of %1 to %2 tables with at most --section and --single: its card shows no moves</source>
        <translation>--cards classic gilt für einen Mitchell mit %1 bis %2 Tischen, höchstens mit --section und --single: seine Karte zeigt keine Wechsel</translation>
    </message>
    <message>
        <source>--single is for one section: the last table of which is not clear</source>
        <translation>--single gilt für eine einzige Sektion: bei mehreren ist unklar, welcher letzte Tisch gemeint ist</translation>
    </message>
    <message>
        <source>--missing %1 is not a line: use ns or ew</source>
        <translation>--missing %1 ist keine Linie: verwenden Sie ns oder ew</translation>
    </message>
    <message numerus="yes">
        <source>--missing is for a half table, such as %1: %2 tables have no pair missing</source>
        <extracomment>%1 a half table (&quot;7½&quot;), %2 the tables given, %n their count (&quot;7&quot;)</extracomment>
        <translation>
            <numerusform>--missing gilt für einen halben Tisch, etwa %1: bei %2 Tisch fehlt kein Paar</numerusform>
            <numerusform>--missing gilt für einen halben Tisch, etwa %1: bei %2 Tischen fehlt kein Paar</numerusform>
        </translation>
    </message>
    <message>
        <source>--missing ew is not for a hesitation Mitchell: its half table lacks N/S pair 1</source>
        <translation>--missing ew gilt nicht für einen Hesitation-Mitchell: seinem halben Tisch fehlt N/S-Paar 1</translation>
    </message>
    <message>
        <source>--even %1 is not a form of the even-table Mitchell: use skip or relay</source>
        <translation>--even %1 ist keine Form des Mitchells mit gerader Tischzahl: verwenden Sie skip oder relay</translation>
    </message>
    <message numerus="yes">
        <source>--even is for a plain Mitchell of an even number of tables: %1 tables have no skip or relay</source>
        <extracomment>%1 the tables given (&quot;7&quot;, &quot;7½&quot;), %n the whole tables of them</extracomment>
        <translation>
            <numerusform>--even gilt für einen einfachen Mitchell mit gerader Tischzahl: %1 Tisch hat weder Hammelsprung noch Relais</numerusform>
            <numerusform>--even gilt für einen einfachen Mitchell mit gerader Tischzahl: %1 Tische haben weder Hammelsprung noch Relais</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no Mitchell movement for %1 tables: use %2 to %3 tables</source>
        <translation>es gibt kein Mitchell-Movement für %1 Tische: verwenden Sie %2 bis %3 Tische</translation>
    </message>
    <message>
        <source>--hesitation is for an odd number of tables, a half table included: %1 tables have no hesitation Mitchell</source>
        <extracomment>%1 the tables given (&quot;8&quot;)</extracomment>
        <translation>--hesitation gilt für eine ungerade Tischzahl, halben Tisch eingeschlossen: für %1 Tische gibt es keinen Hesitation-Mitchell</translation>
    </message>
    <message>
        <source>for %1 tables with a skip</source>
        <extracomment>What the numbers an option takes are for, after &quot;1 to 7&quot;: %1 the tables (&quot;8&quot;)</extracomment>
        <translation>für %1 Tische mit Hammelsprung</translation>
    </message>
    <message>
        <source>for %1 tables with a relay</source>
        <translation>für %1 Tische mit Relais</translation>
    </message>
    <message>
        <source>--title %1 %2</source>
        <extracomment>%1 the title given, %2 what is wrong with it (&quot;has 61 characters: at most 60&quot;)</extracomment>
        <translation>--title %1 %2</translation>
    </message>
    <message>
        <source>movement needs the name of a movement file</source>
        <translation>movement braucht den Namen einer Movement-Datei</translation>
    </message>
    <message>
        <source>--encoding %1 is not an encoding the file can be read in: use %2, %3 or %4</source>
        <extracomment>%1 the encoding given, %2 to %4 those the option takes</extracomment>
        <translation>--encoding %1 ist keine Kodierung, in der die Datei gelesen werden kann: verwenden Sie %2, %3 oder %4</translation>
    </message>
    <message>
        <source>--check and --movement cannot be used together: choose one</source>
        <translation>--check und --movement gehen nicht zusammen: wählen Sie eines</translation>
    </message>
    <message>
        <source>--check and --%1 cannot be used together: --check prints the findings alone</source>
        <extracomment>%1 is an option&apos;s name (&quot;pdf&quot;)</extracomment>
        <translation>--check und --%1 gehen nicht zusammen: --check gibt nur die Befunde aus</translation>
    </message>
    <message>
        <source>--movement and --title cannot be used together: a movement file has no title</source>
        <translation>--movement und --title gehen nicht zusammen: eine Movement-Datei hat keinen Titel</translation>
    </message>
    <message>
        <source>--%1 is for %2, not %3</source>
        <extracomment>%1 an option&apos;s name (&quot;rounds&quot;), %2 the commands that take it (&quot;howell and mitchell&quot;), %3 the command given</extracomment>
        <translation>--%1 gilt für %2, nicht für %3</translation>
    </message>
    <message>
        <source>--movement and --%1 cannot be used together: --movement writes the movement file and prints nothing</source>
        <extracomment>%1 is an option&apos;s name (&quot;tables&quot;)</extracomment>
        <translation>--movement und --%1 gehen nicht zusammen: --movement schreibt die Movement-Datei und druckt nichts</translation>
    </message>
    <message>
        <source>--changed-from needs the movement file as first printed</source>
        <translation>--changed-from braucht die Movement-Datei, wie sie zuerst gedruckt wurde</translation>
    </message>
    <message>
        <source>--changed-from and --%1 cannot be used together: --changed-from prints the cards that differ and a new master sheet</source>
        <extracomment>%1 is an option&apos;s name (&quot;tables&quot;)</extracomment>
        <translation>--changed-from und --%1 gehen nicht zusammen: --changed-from druckt die abweichenden Karten und eine neue Übersicht</translation>
    </message>
    <message>
        <source>--single and --%1 cannot be used together: choose one</source>
        <extracomment>%1 is an option&apos;s name (&quot;tables&quot;)</extracomment>
        <translation>--single und --%1 gehen nicht zusammen: wählen Sie eines</translation>
    </message>
    <message>
        <source>%1 needs a list, as 3,5-7</source>
        <extracomment>%1 is the option (&quot;--tables&quot;)</extracomment>
        <translation>%1 braucht eine Liste, etwa 3,5-7</translation>
    </message>
    <message>
        <source>--pdf and --printer cannot be used together: choose one</source>
        <translation>--pdf und --printer gehen nicht zusammen: wählen Sie eines</translation>
    </message>
    <message>
        <source>--pdf needs a file name</source>
        <translation>--pdf braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--printer needs a printer name (see ostrana --list-printers)</source>
        <translation>--printer braucht einen Druckernamen (siehe ostrana --list-printers)</translation>
    </message>
    <message>
        <source>unknown paper %1: use %2</source>
        <extracomment>%1 the paper given, %2 the papers Ostrana knows (&quot;A4, Letter or Legal&quot;)</extracomment>
        <translation>unbekanntes Papier %1: verwenden Sie %2</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <extracomment>%1 is an option&apos;s name (&quot;pdf&quot;)</extracomment>
        <translation>--%1 ist mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>--list-printers takes no other arguments</source>
        <translation>--list-printers nimmt keine weiteren Argumente</translation>
    </message>
    <message>
        <source>movements takes no other arguments</source>
        <translation>movements nimmt keine weiteren Argumente</translation>
    </message>
    <message>
        <source>nothing to do: give howell TABLES, mitchell TABLES or movement FILE (see ostrana --help)</source>
        <extracomment>The commands and their operands are written as the command line takes them</extracomment>
        <translation>nichts zu tun: geben Sie howell TABLES, mitchell TABLES oder movement FILE an (siehe ostrana --help)</translation>
    </message>
    <message>
        <source>unknown command %1: use howell, mitchell or movement</source>
        <translation>unbekannter Befehl %1: verwenden Sie howell, mitchell oder movement</translation>
    </message>
    <message>
        <source>%1 needs a movement file (see ostrana --help)</source>
        <extracomment>%1 the command (&quot;howell&quot;), %2 the numbers of tables it takes</extracomment>
        <translation>%1 braucht eine Movement-Datei (siehe ostrana --help)</translation>
    </message>
    <message>
        <source>%1 needs the number of tables: %2</source>
        <translation>%1 braucht die Zahl der Tische: %2</translation>
    </message>
    <message>
        <source>unexpected argument %1 after %2 %3</source>
        <extracomment>%1 the argument, %2 the command, %3 its operand (&quot;howell 7&quot;)</extracomment>
        <translation>unerwartetes Argument %1 nach %2 %3</translation>
    </message>
    <message>
        <source>--names needs the file of the pairs&apos; names</source>
        <translation>--names braucht die Datei mit den Namen der Paare</translation>
    </message>
    <message>
        <source>--%1 is for the guides: give --guides too</source>
        <extracomment>%1 is an option&apos;s name (&quot;names&quot;)</extracomment>
        <translation>--%1 gilt für die Laufkarten: geben Sie auch --guides an</translation>
    </message>
    <message>
        <source>cannot write %1 to standard output: it is the movement file being read</source>
        <extracomment>%1 what would be written (&quot;the PDF&quot;, &quot;the movement&quot;)</extracomment>
        <translation>kann %1 nicht in die Standardausgabe schreiben: sie ist die gelesene Movement-Datei</translation>
    </message>
    <message>
        <source>cannot write %1: it is the movement file being read; give the %2 another name</source>
        <translation>kann %1 nicht schreiben: es ist die gelesene Movement-Datei; geben Sie der %2 einen anderen Namen</translation>
    </message>
    <message>
        <source>standard output is a terminal: give --pdf a file name, or send standard output to a file or a program</source>
        <translation>die Standardausgabe ist ein Terminal: geben Sie --pdf einen Dateinamen, oder leiten Sie die Standardausgabe in eine Datei oder ein Programm</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>did not understand the request (bad request)</source>
        <translation>hat die Anfrage nicht verstanden (bad request)</translation>
    </message>
    <message>
        <source>does not let this user print (forbidden)</source>
        <translation>lässt diesen Benutzer nicht drucken (forbidden)</translation>
    </message>
    <message>
        <source>asks who is printing, which this program cannot prove (not authenticated)</source>
        <translation>fragt, wer druckt, was dieses Programm nicht nachweisen kann (not authenticated)</translation>
    </message>
    <message>
        <source>does not let this user do that (not authorized)</source>
        <translation>erlaubt diesem Benutzer das nicht (not authorized)</translation>
    </message>
    <message>
        <source>cannot do that (not possible)</source>
        <translation>kann das nicht (not possible)</translation>
    </message>
    <message>
        <source>gave up waiting for the rest of the request (timeout)</source>
        <translation>hat das Warten auf den Rest der Anfrage aufgegeben (timeout)</translation>
    </message>
    <message>
        <source>has no such printer (not found)</source>
        <translation>hat keinen solchen Drucker (not found)</translation>
    </message>
    <message>
        <source>no longer has that printer (gone)</source>
        <translation>hat diesen Drucker nicht mehr (gone)</translation>
    </message>
    <message>
        <source>cannot take a job this large (request too large)</source>
        <translation>nimmt keinen so großen Auftrag an (request too large)</translation>
    </message>
    <message>
        <source>cannot take a value this long (value too long)</source>
        <translation>nimmt keinen so langen Wert an (value too long)</translation>
    </message>
    <message>
        <source>does not take PDF documents (document format not supported)</source>
        <translation>nimmt keine PDF-Dokumente an (document format not supported)</translation>
    </message>
    <message>
        <source>does not take the job&apos;s settings (attributes not supported)</source>
        <translation>nimmt die Einstellungen des Auftrags nicht an (attributes not supported)</translation>
    </message>
    <message>
        <source>does not take the printer&apos;s address (URI scheme not supported)</source>
        <translation>nimmt die Adresse des Druckers nicht an (URI scheme not supported)</translation>
    </message>
    <message>
        <source>does not take the request&apos;s character set (charset not supported)</source>
        <translation>nimmt den Zeichensatz der Anfrage nicht an (charset not supported)</translation>
    </message>
    <message>
        <source>finds the job&apos;s settings in conflict (conflicting attributes)</source>
        <translation>findet die Einstellungen des Auftrags widersprüchlich (conflicting attributes)</translation>
    </message>
    <message>
        <source>does not take compressed documents (compression not supported)</source>
        <translation>nimmt keine komprimierten Dokumente an (compression not supported)</translation>
    </message>
    <message>
        <source>could not uncompress the document (compression error)</source>
        <translation>konnte das Dokument nicht entpacken (compression error)</translation>
    </message>
    <message>
        <source>could not read the document (document format error)</source>
        <translation>konnte das Dokument nicht lesen (document format error)</translation>
    </message>
    <message>
        <source>could not fetch the document (document access error)</source>
        <translation>konnte das Dokument nicht abrufen (document access error)</translation>
    </message>
    <message>
        <source>failed inside (internal error)</source>
        <translation>ist intern gescheitert (internal error)</translation>
    </message>
    <message>
        <source>does not do what this program asked (operation not supported)</source>
        <translation>kann nicht, was dieses Programm verlangt hat (operation not supported)</translation>
    </message>
    <message>
        <source>is not available now (service unavailable)</source>
        <translation>ist jetzt nicht verfügbar (service unavailable)</translation>
    </message>
    <message>
        <source>does not speak this program&apos;s version of IPP (version not supported)</source>
        <translation>spricht die IPP-Version dieses Programms nicht (version not supported)</translation>
    </message>
    <message>
        <source>reports a fault in the printer (device error)</source>
        <translation>meldet einen Fehler im Drucker (device error)</translation>
    </message>
    <message>
        <source>had a passing fault: try again (temporary error)</source>
        <translation>hatte einen vorübergehenden Fehler: versuchen Sie es erneut (temporary error)</translation>
    </message>
    <message>
        <source>says the printer does not take jobs now (not accepting jobs)</source>
        <translation>sagt, der Drucker nimmt jetzt keine Aufträge an (not accepting jobs)</translation>
    </message>
    <message>
        <source>is busy: try again later (busy)</source>
        <translation>ist beschäftigt: versuchen Sie es später erneut (busy)</translation>
    </message>
    <message>
        <source>canceled the job (job canceled)</source>
        <translation>hat den Auftrag abgebrochen (job canceled)</translation>
    </message>
    <message>
        <source>does not take jobs of several documents (multiple documents not supported)</source>
        <translation>nimmt keine Aufträge aus mehreren Dokumenten an (multiple documents not supported)</translation>
    </message>
    <message>
        <source>says the printer is switched off (printer deactivated)</source>
        <translation>sagt, der Drucker ist abgeschaltet (printer deactivated)</translation>
    </message>
    <message>
        <source>has too many jobs to take one more (too many jobs)</source>
        <translation>hat zu viele Aufträge, um noch einen anzunehmen (too many jobs)</translation>
    </message>
    <message>
        <source>has too many documents to take one more (too many documents)</source>
        <translation>hat zu viele Dokumente, um noch eines anzunehmen (too many documents)</translation>
    </message>
    <message>
        <source>did not understand the request (HTTP 400)</source>
        <translation>hat die Anfrage nicht verstanden (HTTP 400)</translation>
    </message>
    <message>
        <source>asks for a password, which this program cannot give</source>
        <translation>verlangt ein Passwort, das dieses Programm nicht geben kann</translation>
    </message>
    <message>
        <source>does not let this computer print</source>
        <translation>lässt diesen Computer nicht drucken</translation>
    </message>
    <message>
        <source>has no print service at that address (HTTP 404)</source>
        <translation>hat unter dieser Adresse keinen Druckdienst (HTTP 404)</translation>
    </message>
    <message>
        <source>does not take print requests (HTTP 405)</source>
        <translation>nimmt keine Druckanfragen an (HTTP 405)</translation>
    </message>
    <message>
        <source>cannot take a job this large (HTTP 413)</source>
        <translation>nimmt keinen so großen Auftrag an (HTTP 413)</translation>
    </message>
    <message>
        <source>takes only encrypted connections, which this program cannot make</source>
        <translation>nimmt nur verschlüsselte Verbindungen an, die dieses Programm nicht herstellen kann</translation>
    </message>
    <message>
        <source>failed inside (internal error, HTTP 500)</source>
        <translation>ist intern gescheitert (internal error, HTTP 500)</translation>
    </message>
    <message>
        <source>does not take print requests (HTTP 501)</source>
        <translation>nimmt keine Druckanfragen an (HTTP 501)</translation>
    </message>
    <message>
        <source>could not reach the print server behind it (HTTP 502)</source>
        <translation>erreichte den Druckserver dahinter nicht (HTTP 502)</translation>
    </message>
    <message>
        <source>is busy or not available now (HTTP 503)</source>
        <translation>ist beschäftigt oder jetzt nicht verfügbar (HTTP 503)</translation>
    </message>
    <message>
        <source>could not reach the print server behind it in time (HTTP 504)</source>
        <translation>erreichte den Druckserver dahinter nicht rechtzeitig (HTTP 504)</translation>
    </message>
    <message>
        <source>refused the request (%1)</source>
        <extracomment>After &quot;The print server at HOST &quot;; %1 is the status (&quot;IPP status 0x0420&quot;)</extracomment>
        <translation>hat die Anfrage abgelehnt (%1)</translation>
    </message>
    <message>
        <source>failed (%1)</source>
        <translation>ist gescheitert (%1)</translation>
    </message>
    <message>
        <source>answered with a status this program does not know (%1)</source>
        <translation>antwortete mit einem Status, den dieses Programm nicht kennt (%1)</translation>
    </message>
    <message>
        <source>sent this program to another address (a redirect, %1), which it does not follow</source>
        <translation>hat dieses Programm an eine andere Adresse verwiesen (eine Umleitung, %1), der es nicht folgt</translation>
    </message>
    <message>
        <source>answered without a print server&apos;s reply (%1)</source>
        <translation>antwortete nicht wie ein Druckserver (%1)</translation>
    </message>
    <message>
        <source>The print server at %1 %2</source>
        <extracomment>%1 is the print server&apos;s address, %2 what it did (&quot;does not answer&quot;)</extracomment>
        <translation>Der Druckserver unter %1 %2</translation>
    </message>
    <message>
        <source>No print server is running at %1</source>
        <translation>Unter %1 läuft kein Druckserver</translation>
    </message>
    <message>
        <source>The print server is set to %1, whose port %2 is not a port number (1 to 65535)</source>
        <extracomment>%1 is the print server&apos;s address, %2 the port it gives</extracomment>
        <translation>Der Druckserver ist auf %1 eingestellt, dessen Port %2 keine Portnummer ist (1 bis 65535)</translation>
    </message>
    <message>
        <source>%1 sent to %2, but the print server did not confirm it: look at the queue before printing again</source>
        <extracomment>%1 is what was sent (&quot;14 cards&quot;, &quot;Guides&quot;), %2 the printer&apos;s name</extracomment>
        <translation>%1 an %2 gesendet, aber der Druckserver hat es nicht bestätigt: sehen Sie in die Warteschlange, bevor Sie erneut drucken</translation>
    </message>
    <message>
        <source>The cards could not be made because of a fault in this program</source>
        <translation>Die Karten konnten wegen eines Fehlers in diesem Programm nicht erstellt werden</translation>
    </message>
    <message>
        <source>There was not enough memory to make the cards</source>
        <translation>Es war nicht genug Speicher frei, um die Karten zu erstellen</translation>
    </message>
    <message>
        <source>does not answer</source>
        <extracomment>After &quot;The print server at HOST &quot;</extracomment>
        <translation>antwortet nicht</translation>
    </message>
    <message>
        <source>closed the connection</source>
        <translation>hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>answered with something that is not a print server&apos;s reply</source>
        <translation>antwortete mit etwas, das keine Antwort eines Druckservers ist</translation>
    </message>
    <message>
        <source>The job</source>
        <extracomment>What was sent, in &quot;The job sent to PRINTER, but the print server did not confirm it&quot;</extracomment>
        <translation>Der Auftrag</translation>
    </message>
    <message>
        <source>PDF</source>
        <extracomment>What a file holds, in &quot;give the PDF a file name&quot;</extracomment>
        <translation>PDF-Datei</translation>
    </message>
    <message>
        <source>Printing is set up to use encrypted connections only, which this program cannot make</source>
        <translation>Das Drucken ist nur für verschlüsselte Verbindungen eingerichtet, die dieses Programm nicht herstellen kann</translation>
    </message>
    <message>
        <source>Cannot write the PDF to standard output: %1</source>
        <extracomment>%1 why the PDF was not written (&quot;Broken pipe&quot;)</extracomment>
        <translation>Das PDF kann nicht in die Standardausgabe geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 the file&apos;s path, in quotes, %2 why it was not written</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>font &quot;%1&quot; is not installed and &quot;%2&quot; stands in for it, so texts may not fit the cards as designed; install the package fonts-liberation2</source>
        <extracomment>%1 the font the cards are set in, %2 the one that stands in for it</extracomment>
        <translation>die Schriftart „%1“ ist nicht installiert und „%2“ springt ein, daher passen die Texte womöglich nicht wie vorgesehen auf die Karten; installieren Sie das Paket fonts-liberation2</translation>
    </message>
    <message>
        <source>no printer is named %1: there are no printers</source>
        <extracomment>%1 is the printer&apos;s name as given</extracomment>
        <translation>kein Drucker heißt %1: es gibt keine Drucker</translation>
    </message>
    <message>
        <source>no printer is named %1 (see ostrana --list-printers)</source>
        <translation>kein Drucker heißt %1 (siehe ostrana --list-printers)</translation>
    </message>
    <message>
        <source>the printer %1&apos;s paper (%2 x %3 mm) is smaller than A6</source>
        <extracomment>%1 the printer&apos;s name, %2 and %3 its paper&apos;s width and height in millimetres</extracomment>
        <translation>das Papier des Druckers %1 (%2 x %3 mm) ist kleiner als A6</translation>
    </message>
    <message>
        <source>the printer %1 does not take %2 paper</source>
        <extracomment>%1 the printer&apos;s name, %2 the paper (&quot;A4&quot;)</extracomment>
        <translation>der Drucker %1 nimmt kein %2-Papier</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it is a folder; give the %1 a file name</source>
        <extracomment>Why a file cannot be written, after &quot;cannot write PATH: &quot;; %1 is what it holds (&quot;PDF&quot;, &quot;movement file&quot;)</extracomment>
        <translation>es ist ein Ordner; geben Sie der %1 einen Dateinamen</translation>
    </message>
    <message>
        <source>it is not a regular file; give the %1 a file name</source>
        <translation>es ist keine reguläre Datei; geben Sie der %1 einen Dateinamen</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <extracomment>%1 is the folder&apos;s path</extracomment>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <extracomment>%1 is a path that should be a folder</extracomment>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the folder %1 is not writable</source>
        <translation>der Ordner %1 ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>the %1 could not be written</source>
        <translation>die %1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the %1 could not be written completely</source>
        <translation>die %1 konnte nicht vollständig geschrieben werden</translation>
    </message>
</context>
<context>
    <name>Findings</name>
    <message>
        <source>Section %1: %2</source>
        <extracomment>The first line of a section&apos;s findings: %1 the section&apos;s name (A, B...), %2 its counts (&quot;5 pairs, one winner; 3 tables, 3 rounds, 10 boards.&quot;)</extracomment>
        <translation>Sektion %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <translation>
            <numerusform>%n Paar</numerusform>
            <numerusform>%n Paare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n N/S pairs</source>
        <translation>
            <numerusform>%n N/S-Paar</numerusform>
            <numerusform>%n N/S-Paare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n E/W pairs</source>
        <translation>
            <numerusform>%n O/W-Paar</numerusform>
            <numerusform>%n O/W-Paare</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 N/S and %2 E/W pairs</source>
        <extracomment>The pairs of a two-winner section, neither count 1: %1 the N/S pairs, %2 the E/W pairs</extracomment>
        <translation>%1 N/S- und %2 O/W-Paare</translation>
    </message>
    <message numerus="yes">
        <source>%n tables</source>
        <translation>
            <numerusform>%n Tisch</numerusform>
            <numerusform>%n Tische</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rounds</source>
        <translation>
            <numerusform>%n Runde</numerusform>
            <numerusform>%n Runden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n boards</source>
        <translation>
            <numerusform>%n Board</numerusform>
            <numerusform>%n Boards</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, one winner; %2, %3, %4.</source>
        <extracomment>%1 the pairs counted (&quot;5 pairs&quot;), %2 the tables, %3 the rounds, %4 the boards, each counted</extracomment>
        <translation>%1, ein Sieger; %2, %3, %4.</translation>
    </message>
    <message>
        <source>%1, two winners; %2, %3, %4.</source>
        <extracomment>%1 the pairs of both lines (&quot;9 N/S and 9 E/W pairs&quot;), %2 the tables, %3 the rounds, %4 the boards, each counted</extracomment>
        <translation>%1, zwei Sieger; %2, %3, %4.</translation>
    </message>
    <message>
        <source>One winner, inferred: no pair number sits N/S at one table and E/W at another in the same round.</source>
        <translation>Ein Sieger, erschlossen: keine Paarnummer sitzt in derselben Runde an einem Tisch N/S und an einem anderen O/W.</translation>
    </message>
    <message>
        <source>Two winners, inferred: N/S and E/W are numbered apart (pair %1 plays pair %1 at table %2 in round %3).</source>
        <extracomment>%1 a pair number that both lines have, %2 a table, %3 a round</extracomment>
        <translation>Zwei Sieger, erschlossen: N/S und O/W sind getrennt nummeriert (Paar %1 spielt in Runde %3 an Tisch %2 gegen Paar %1).</translation>
    </message>
    <message>
        <source>Two winners, inferred: N/S and E/W are numbered apart (pair %1 is N/S at table %2 and E/W at table %3 in round %4).</source>
        <extracomment>%1 a pair number that both lines have, %2 and %3 tables, %4 a round</extracomment>
        <translation>Zwei Sieger, erschlossen: N/S und O/W sind getrennt nummeriert (Paar %1 sitzt in Runde %4 an Tisch %2 N/S und an Tisch %3 O/W).</translation>
    </message>
    <message>
        <source>Nobody sits at table %1 in any round: it has no card.</source>
        <extracomment>%1 a table number</extracomment>
        <translation>An Tisch %1 sitzt in keiner Runde jemand: er hat keine Karte.</translation>
    </message>
    <message>
        <source>Nobody sits at tables %1 in any round: they have no cards.</source>
        <extracomment>%1 the table numbers listed (&quot;2 and 5&quot;)</extracomment>
        <translation>An den Tischen %1 sitzt in keiner Runde jemand: sie haben keine Karten.</translation>
    </message>
    <message>
        <source>No pair plays.</source>
        <translation>Kein Paar spielt.</translation>
    </message>
    <message>
        <source>Every pair meets the other.</source>
        <translation>Jedes Paar trifft das andere.</translation>
    </message>
    <message>
        <source>No pair meets the other.</source>
        <translation>Kein Paar trifft das andere.</translation>
    </message>
    <message>
        <source>Every pair meets the pair of the other line.</source>
        <translation>Jedes Paar trifft das Paar der anderen Linie.</translation>
    </message>
    <message>
        <source>No pair meets the pair of the other line.</source>
        <translation>Kein Paar trifft das Paar der anderen Linie.</translation>
    </message>
    <message numerus="yes">
        <source>Every pair meets all %n others.</source>
        <extracomment>Every pair of a one-winner section meets all %n other pairs (at least 2)</extracomment>
        <translation>
            <numerusform>Jedes Paar trifft alle %n anderen.</numerusform>
            <numerusform>Jedes Paar trifft alle %n anderen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every pair meets all %n pairs of the other line.</source>
        <extracomment>In a two-winner section (at least 2)</extracomment>
        <translation>
            <numerusform>Jedes Paar trifft alle %n Paare der anderen Linie.</numerusform>
            <numerusform>Jedes Paar trifft alle %n Paare der anderen Linie.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every pair meets %1 of the %n others.</source>
        <extracomment>%1 the pairs each pair meets, of %n it could meet (at least 2)</extracomment>
        <translation>
            <numerusform>Jedes Paar trifft %1 der %n anderen.</numerusform>
            <numerusform>Jedes Paar trifft %1 der %n anderen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every pair meets %1 of the %n pairs of the other line.</source>
        <extracomment>%1 the pairs each pair meets, of %n it could meet (at least 2)</extracomment>
        <translation>
            <numerusform>Jedes Paar trifft %1 der %n Paare der anderen Linie.</numerusform>
            <numerusform>Jedes Paar trifft %1 der %n Paare der anderen Linie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Opponents met by each pair:</source>
        <extracomment>Followed by each pair with its count of opponents in brackets: &quot;1 (4), 2 (3).&quot;</extracomment>
        <translation>Gegner je Paar:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>One item of a list: %1 a pair, a meeting or boards, %2 what is told of it (a count, its rounds, its boards)</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 v %2</source>
        <extracomment>Two pairs that meet: &quot;3 v 5&quot;, &quot;3 N/S v 5 E/W&quot;</extracomment>
        <translation>%1 gegen %2</translation>
    </message>
    <message>
        <source>No two pairs meet more than once.</source>
        <translation>Keine zwei Paare treffen sich mehr als einmal.</translation>
    </message>
    <message>
        <source>Pairs that meet more than once:</source>
        <extracomment>Followed by the meetings: &quot;1 v 2 (rounds 1 and 3).&quot;</extracomment>
        <translation>Paare, die sich mehr als einmal treffen:</translation>
    </message>
    <message numerus="yes">
        <source>rounds %1</source>
        <extracomment>In the middle of a sentence: %1 the round numbers listed (&quot;1 and 3&quot;), %n how many</extracomment>
        <translation>
            <numerusform>Runde %1</numerusform>
            <numerusform>Runden %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>boards %1</source>
        <extracomment>In the middle of a sentence: %1 the boards (&quot;5-6, 9&quot;), %n how many boards</extracomment>
        <translation>
            <numerusform>Board %1</numerusform>
            <numerusform>Boards %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 meetings</source>
        <extracomment>%1 the count written with its thousands set apart (&quot;1,225&quot;); the form is chosen by the count</extracomment>
        <translation>
            <numerusform>%1 Begegnung</numerusform>
            <numerusform>%1 Begegnungen</numerusform>
        </translation>
    </message>
    <message>
        <source>No two pairs to meet.</source>
        <translation>Keine zwei Paare, die sich treffen könnten.</translation>
    </message>
    <message>
        <source>Every N/S pair meets every E/W pair.</source>
        <translation>Jedes N/S-Paar trifft jedes O/W-Paar.</translation>
    </message>
    <message>
        <source>Every two pairs meet.</source>
        <translation>Je zwei Paare treffen sich.</translation>
    </message>
    <message>
        <source>Meetings that never happen (%1):</source>
        <extracomment>%1 how many; followed by the meetings listed (&quot;1 v 2, 3 v 4.&quot;)</extracomment>
        <translation>Begegnungen, die nie stattfinden (%1):</translation>
    </message>
    <message>
        <source>Pairs of one line never meet, as in a Mitchell: %1 among the %2 that stay at their tables and %3 among the %4 that move.</source>
        <extracomment>%1 the meetings counted (&quot;21 meetings&quot;), %2 the pairs counted (&quot;7 pairs&quot;), %3 a number of meetings, %4 a number of pairs</extracomment>
        <translation>Paare einer Linie treffen sich nie, wie im Mitchell: %1 unter den %2, die an ihren Tischen bleiben, und %3 unter den %4, die wandern.</translation>
    </message>
    <message>
        <source>Pairs of one line never meet, as in a Mitchell: %1 among the %2 that stay at their tables and %3 among the %4 that move; other meetings that never happen (%5):</source>
        <extracomment>As the sentence before, then %5 how many other meetings never happen; followed by them listed</extracomment>
        <translation>Paare einer Linie treffen sich nie, wie im Mitchell: %1 unter den %2, die an ihren Tischen bleiben, und %3 unter den %4, die wandern; weitere Begegnungen, die nie stattfinden (%5):</translation>
    </message>
    <message>
        <source>No board is played.</source>
        <translation>Kein Board wird gespielt.</translation>
    </message>
    <message>
        <source>Every board is played %1.</source>
        <extracomment>%1 &quot;once&quot;, &quot;twice&quot; or &quot;3 times&quot;</extracomment>
        <translation>Jedes Board wird %1 gespielt.</translation>
    </message>
    <message>
        <source>Times each board is played:</source>
        <extracomment>Followed by boards with their plays in brackets: &quot;1-4 (3), 5 (2).&quot;</extracomment>
        <translation>Wie oft jedes Board gespielt wird:</translation>
    </message>
    <message>
        <source>Board %1 is played more times than the rest.</source>
        <translation>Board %1 wird öfter gespielt als die übrigen.</translation>
    </message>
    <message>
        <source>Board %1 is played fewer times than the rest.</source>
        <translation>Board %1 wird seltener gespielt als die übrigen.</translation>
    </message>
    <message>
        <source>Boards played more times than the rest:</source>
        <extracomment>Followed by the boards: &quot;1-4, 9.&quot;</extracomment>
        <translation>Boards, die öfter gespielt werden als die übrigen:</translation>
    </message>
    <message>
        <source>Boards played fewer times than the rest:</source>
        <extracomment>Followed by the boards: &quot;1-4, 9.&quot;</extracomment>
        <translation>Boards, die seltener gespielt werden als die übrigen:</translation>
    </message>
    <message>
        <source>No pair plays a board more than once.</source>
        <translation>Kein Paar spielt ein Board mehr als einmal.</translation>
    </message>
    <message>
        <source>Pairs that play a board more than once:</source>
        <extracomment>Followed by the pairs with the boards in brackets: &quot;3 (board 7).&quot;</extracomment>
        <translation>Paare, die ein Board mehr als einmal spielen:</translation>
    </message>
    <message>
        <source>Round %1:</source>
        <extracomment>Followed by the round&apos;s facts, apart by semicolons: &quot;Round 2: board 7 on the stand; pair 4 sits out.&quot;</extracomment>
        <translation>Runde %1:</translation>
    </message>
    <message>
        <source>nobody plays</source>
        <extracomment>A fact of a round, after &quot;Round 2:&quot;</extracomment>
        <translation>niemand spielt</translation>
    </message>
    <message>
        <source>%1 shared by tables %2</source>
        <extracomment>A fact of a round, after &quot;Round 2:&quot;: %1 the boards (&quot;boards 5-6&quot;), %2 the tables listed (&quot;1 and 3&quot;)</extracomment>
        <translation>%1 geteilt von den Tischen %2</translation>
    </message>
    <message>
        <source>%1 on the stand</source>
        <extracomment>A fact of a round, after &quot;Round 2:&quot;: %1 the boards (&quot;board 7&quot;)</extracomment>
        <translation>%1 auf dem Ablagetisch</translation>
    </message>
    <message numerus="yes">
        <source>pairs %1 sit out</source>
        <extracomment>A fact of a round, after &quot;Round 2:&quot;: %1 the pairs listed (&quot;4 and 5&quot;), %n how many</extracomment>
        <translation>
            <numerusform>Paar %1 setzt aus</numerusform>
            <numerusform>Paare %1 setzen aus</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody plays in %1.</source>
        <extracomment>%1 the rounds (&quot;round 4&quot;, &quot;rounds 4 and 5&quot;)</extracomment>
        <translation>Niemand spielt in %1.</translation>
    </message>
    <message>
        <source>Tables %1 share their boards in every round.</source>
        <extracomment>%1 the tables listed (&quot;1 and 3&quot;)</extracomment>
        <translation>Die Tische %1 teilen ihre Boards in jeder Runde.</translation>
    </message>
    <message>
        <source>Tables %1 share their boards in every round played.</source>
        <extracomment>%1 the tables listed (&quot;1 and 3&quot;); some rounds nobody plays</extracomment>
        <translation>Die Tische %1 teilen ihre Boards in jeder gespielten Runde.</translation>
    </message>
    <message>
        <source>Boards shared:</source>
        <extracomment>Followed by the boards shared: &quot;5-6 by tables 1 and 3 in round 2.&quot;</extracomment>
        <translation>Geteilte Boards:</translation>
    </message>
    <message>
        <source>%1 by tables %2 in round %3</source>
        <extracomment>An item after &quot;Boards shared:&quot;: %1 the boards (&quot;5-6&quot;), %2 the tables listed, %3 a round</extracomment>
        <translation>%1 von den Tischen %2 in Runde %3</translation>
    </message>
    <message>
        <source>Boards rest on the stand in every round.</source>
        <translation>In jeder Runde liegen Boards auf dem Ablagetisch.</translation>
    </message>
    <message>
        <source>Boards rest on the stand in every round played.</source>
        <translation>In jeder gespielten Runde liegen Boards auf dem Ablagetisch.</translation>
    </message>
    <message>
        <source>Boards rest on the stand in %1.</source>
        <extracomment>%1 the rounds (&quot;round 2&quot;, &quot;rounds 1 and 3&quot;)</extracomment>
        <translation>Boards liegen in %1 auf dem Ablagetisch.</translation>
    </message>
    <message>
        <source>Pairs that sit out:</source>
        <extracomment>Followed by the pairs with their rounds in brackets: &quot;4 (round 2), 5 (rounds 1 and 3).&quot;</extracomment>
        <translation>Paare, die aussetzen:</translation>
    </message>
    <message>
        <source>Pairs that are never compared and cannot be ranked against each other (%1):</source>
        <extracomment>%1 how many; followed by the two pairs of each (&quot;1 and 2, 3 and 4.&quot;)</extracomment>
        <translation>Paare, die nie verglichen werden und nicht gegeneinander gewertet werden können (%1):</translation>
    </message>
    <message>
        <source>No two pairs to compare.</source>
        <translation>Keine zwei Paare zu vergleichen.</translation>
    </message>
    <message>
        <source>No two pairs of a line to compare.</source>
        <translation>Keine zwei Paare einer Linie zu vergleichen.</translation>
    </message>
    <message numerus="yes">
        <source>Every two pairs are compared on %n boards.</source>
        <translation>
            <numerusform>Je zwei Paare werden auf %n Board verglichen.</numerusform>
            <numerusform>Je zwei Paare werden auf %n Boards verglichen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every two pairs of a line are compared on %n boards.</source>
        <translation>
            <numerusform>Je zwei Paare einer Linie werden auf %n Board verglichen.</numerusform>
            <numerusform>Je zwei Paare einer Linie werden auf %n Boards verglichen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Two pairs are compared on %1 to %2 boards.</source>
        <extracomment>%1 the fewest boards two pairs are compared on, %2 the most</extracomment>
        <translation>Zwei Paare werden auf %1 bis %2 Boards verglichen.</translation>
    </message>
    <message>
        <source>Two pairs of a line are compared on %1 to %2 boards.</source>
        <extracomment>%1 the fewest boards two pairs of a line are compared on, %2 the most</extracomment>
        <translation>Zwei Paare einer Linie werden auf %1 bis %2 Boards verglichen.</translation>
    </message>
    <message numerus="yes">
        <source>and %1 more</source>
        <extracomment>At the end of a list cut short: %1 how many more (with thousands set apart: &quot;497,482&quot;)</extracomment>
        <translation>
            <numerusform>und %1 weitere</numerusform>
            <numerusform>und %1 weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>Round</source>
        <extracomment>A guide card&apos;s column head: the round&apos;s number below it</extracomment>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>A guide card&apos;s column head: the table the pair plays at</extracomment>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>Seat</source>
        <extracomment>A guide card&apos;s column head: N/S or E/W below it</extracomment>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Against</source>
        <extracomment>A guide card&apos;s column head: the opponents&apos; pair number below it</extracomment>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Boards</source>
        <extracomment>A guide card&apos;s column head: the boards played (&quot;1-3&quot;) below it</extracomment>
        <translation>Boards</translation>
    </message>
    <message>
        <source>Pair %1</source>
        <extracomment>A guide card&apos;s heading, and a sit-out on the master sheet: %1 is &quot;7&quot; or &quot;7 N/S&quot;</extracomment>
        <translation>Paar %1</translation>
    </message>
    <message>
        <source>Sit out</source>
        <extracomment>A guide card&apos;s row for a round the pair does not play</extracomment>
        <translation>Aussetzen</translation>
    </message>
    <message>
        <source>%1 Relay</source>
        <extracomment>%1 the boards (&quot;1-3&quot;), shared with another table in the round</extracomment>
        <translation>%1 Relais</translation>
    </message>
    <message>
        <source>Relay</source>
        <extracomment>Under a round&apos;s number on the master sheet: some of its boards are shared</extracomment>
        <translation>Relais</translation>
    </message>
    <message>
        <source>Master Sheet: %1, pairs N/S v E/W</source>
        <extracomment>Under the master sheet&apos;s title: %1 is the rounds (&quot;7 rounds&quot;); the cells give the N/S pair, then the E/W pair</extracomment>
        <translation>Übersicht: %1, Paare N/S gegen O/W</translation>
    </message>
    <message>
        <source>Master Sheet: %1 of %2, pairs N/S v E/W</source>
        <extracomment>The same where every table plays one number of boards: %2 is &quot;3 boards&quot;</extracomment>
        <translation>Übersicht: %1 zu %2, Paare N/S gegen O/W</translation>
    </message>
    <message numerus="yes">
        <source>%n rounds</source>
        <translation>
            <numerusform>%n Runde</numerusform>
            <numerusform>%n Runden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n boards</source>
        <translation>
            <numerusform>%n Board</numerusform>
            <numerusform>%n Boards</numerusform>
        </translation>
    </message>
    <message>
        <source>Table %1</source>
        <extracomment>The master sheet&apos;s column head of a table: %1 its number</extracomment>
        <translation>Tisch %1</translation>
    </message>
    <message>
        <source>Stand</source>
        <extracomment>The master sheet&apos;s column head of the boards that rest on the stand in a round</extracomment>
        <translation>Ablage</translation>
    </message>
    <message>
        <source>Proof</source>
        <extracomment>The heading of the master sheet&apos;s statements that the movement holds</extracomment>
        <translation>Nachweis</translation>
    </message>
    <message>
        <source>%1 v %2</source>
        <extracomment>A master sheet cell: %1 the N/S pair&apos;s number, %2 the E/W pair&apos;s (&quot;3 v 10&quot;)</extracomment>
        <translation>%1 gegen %2</translation>
    </message>
    <message>
        <source>sits out</source>
        <extracomment>Under &quot;Pair 7&quot; in a master sheet cell: the pair waits this round</extracomment>
        <translation>setzt aus</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>A master sheet over several pages: %1 this page, %2 the pages</extracomment>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Page %1 of %2: rounds %3 to %4, tables %5 to %6</source>
        <extracomment>The same for a page that holds part of the grid: its rounds %3 to %4, tables %5 to %6</extracomment>
        <translation>Seite %1 von %2: Runden %3 bis %4, Tische %5 bis %6</translation>
    </message>
    <message>
        <source>the guide card of %1 does not fit the page, even in %2-point type: its rounds are wider than the page</source>
        <extracomment>A refusal, one clause after &quot;ostrana: &quot;: %1 the pair (&quot;pair 5&quot;, &quot;pair 3 N/S&quot;), %2 the smallest size of type in points</extracomment>
        <translation>die Laufkarte von %1 passt nicht auf die Seite, selbst in %2-Punkt-Schrift: ihre Runden sind breiter als die Seite</translation>
    </message>
    <message>
        <source>the guide card of %1, %3 does not fit the page, even in %2-point type: its rounds are wider than the page</source>
        <extracomment>The same in a game of sections: %3 is &quot;Section B&quot;</extracomment>
        <translation>die Laufkarte von %1, %3 passt nicht auf die Seite, selbst in %2-Punkt-Schrift: ihre Runden sind breiter als die Seite</translation>
    </message>
    <message>
        <source>the guide card of %1 does not fit the page, even in %2-point type: its rounds are taller than the page</source>
        <translation>die Laufkarte von %1 passt nicht auf die Seite, selbst in %2-Punkt-Schrift: ihre Runden sind höher als die Seite</translation>
    </message>
    <message>
        <source>the guide card of %1, %3 does not fit the page, even in %2-point type: its rounds are taller than the page</source>
        <translation>die Laufkarte von %1, %3 passt nicht auf die Seite, selbst in %2-Punkt-Schrift: ihre Runden sind höher als die Seite</translation>
    </message>
    <message>
        <source>a pair</source>
        <extracomment>In &quot;the guide card of a pair does not fit the page&quot;, where no pair is named</extracomment>
        <translation>einem Paar</translation>
    </message>
    <message>
        <source>pair %1</source>
        <extracomment>In &quot;the guide card of pair 5 does not fit the page&quot;: %1 the pair (&quot;5&quot;, &quot;3 N/S&quot;)</extracomment>
        <translation>Paar %1</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Usage:
  ostrana
  ostrana howell TABLES [--rounds N] [--boards N] [--section TEXT]
                        [--cards classic|moves] [--guides]
                        [--pdf FILE | --printer NAME] [--paper SIZE]
  ostrana howell TABLES [--rounds N] [--boards N] [--section TEXT]
                        --movement FILE
  ostrana mitchell TABLES [--rounds N] [--boards N] [--even skip|relay]
                          [--missing ns|ew] [--arrow-switch ROUNDS|auto]
                          [--hesitation] [--section TEXT] [--single]
                          [--cards classic|moves] [--guides]
                          [--pdf FILE | --printer NAME] [--paper SIZE]
  ostrana mitchell TABLES [--rounds N] [--boards N] [--even skip|relay]
                          [--missing ns|ew] [--arrow-switch ROUNDS|auto]
                          [--hesitation] [--section TEXT] --movement FILE
  ostrana movement FILE [--guides] [--title TEXT] [--encoding NAME]
                        [--pdf FILE | --printer NAME] [--paper SIZE]
  ostrana movement FILE [--encoding NAME] --check | --movement FILE
  ostrana movements
  ostrana howell|mitchell|movement ... [--absent PAIR@ROUNDS]...
          [--present PAIR@ROUNDS]... [--tables LIST] [--pairs LIST]
          [--changed-from FILE]
  ostrana howell|mitchell|movement ... [--language CODE]
  ostrana howell|mitchell|movement ... --guides [--names FILE] [--large-print]
  ostrana --list-printers | --help | --version

Without arguments, opens the window. With them, prints the table cards without a
window or a display: one page per table, the same cards that the window prints
for the same settings. In the window, Preview shows the set that the page in
front prints (Howell, Mitchell or the File page&apos;s movement), and Preview Guides
its guides, with the settings as they are when it is pressed, on the paper of
the current printer; the preview&apos;s print button prints what it shows on the
current printer.

The movement library: howell and mitchell make the movements clubs play, listed
by ostrana movements (name, tables, pairs, rounds, boards a round, winners):
the Howell of 2 to 15 tables, the two-winner Mitchell of 3 to 30 tables, each
with a half table, the one-winner Mitchell by arrow-switch, the hesitation
Mitchell, and games of several sections. Each is checked as a movement file is;
--guides prints its kit and --movement writes its file. The Howell of 2 to 7
tables and one Mitchell of 2 to 18 tables, with at most --section and --single,
print their classic cards; every other movement, and every option that shapes
a Mitchell, prints cards that give every move: the sit-out and the boards not
played, an arrow-switch round, a skip, a relay, boards shared with which tables,
boards to or from the stand. For example:
    ostrana howell 12 --pdf cards.pdf
    ostrana mitchell 7.5 --arrow-switch auto --guides --pdf kit.pdf
    ostrana mitchell 6.5 --hesitation --movement game.csv
    ostrana mitchell 7,8 --section A,B --pdf cards.pdf
  --cards classic|moves
                      the classic cards, where the movement has them, or the
                      cards that give every move

Howell movement:
  TABLES              %1;
                      several, such as 7,8, are sections A, B, ... of one game
  --section TEXT      the sections&apos; letters, one for each, separated by commas
                      (A,B); at most %7 characters each, of any script an
                      installed font can print
  --rounds N          rounds to play, from %2 to the movement&apos;s most; fewer
                      make a three-quarter Howell, whose balance the master
                      sheet tells
  --boards N          boards per round, from %3 to %4
                      Without them, the movement&apos;s own numbers:
%5  --guides            print the director&apos;s guides instead of the table cards:
                      the master sheet of the whole movement with where the
                      boards go and its findings, then a guide card with its
                      route for every pair
  --movement FILE     write the movement as CSV for a scoring program instead
                      of printing: a header line, then a row for each round
                      and table with the columns round, table, ns_pair,
                      ew_pair, first_board, last_board and relay (1 or 0);
                      the pair missing from a half table is 0. The file is
                      replaced only once it is written whole; - writes to
                      standard output. Not with --pdf, --printer or --paper.

Mitchell movement:
  TABLES              %6;
                      several, such as 7,8, are sections A, B, ... of one game
  --section TEXT      the section letters: at most %7 characters of any script
                      an installed font can print, printed in capitals;
                      default A; may be empty
                      for one section; for several, one for each, separated by
                      commas (A,B)
  --single            print the card of the last table alone
  --guides            print the director&apos;s guides of the Mitchell movement of
                      %8 to %9 tables instead of its cards: the master sheet,
                      then a guide card for every pair of each line
  --movement FILE     write that movement as a movement file (see below)
                      instead of printing
  --rounds N          rounds, from 1 to the movement&apos;s own: as many as tables,
                      one fewer with a skip, one more for a hesitation
  --boards N          boards per round, from %3 to %4; default %10
  --even skip|relay   for an even number of tables: the E/W pairs skip a table
                      after half the rounds (skip, the default), or tables 1
                      and the last share boards and a set rests on a relay
                      stand between the two middle tables
  --missing ns|ew     the pair a half table lacks: the N/S pair of the highest
                      table (ns, the default), whose E/W pairs sit out there in
                      turn, or the highest E/W pair (ew), whose opponents sit
                      out where it would be; the boards there are not played
                      and move on
  --arrow-switch ROUNDS|auto
                      one winner: in these rounds (6,7) the N/S pairs play the
                      E/W hands; auto chooses the rounds that compare all pairs
                      most evenly, later rounds on a tie
  --hesitation        the hesitation Mitchell for an odd number of tables, a
                      half table included: one winner, one more round

Movement files:
  movement FILE       read a movement file and print its table cards: one for
                      each table of each section, with the table&apos;s rounds and
                      where its pairs and boards go next
  --guides            print its director&apos;s guides instead: a master sheet for
                      each section, then a guide card for every pair
  --title TEXT        what heads the cards and guides: at most %14 characters
                      of any script an installed font can print; without it,
                      the file&apos;s name without its folder or extension
  --encoding utf-8|windows-1250|latin-1
                      the file&apos;s encoding; without it, UTF-8 where the file is
                      UTF-8, else Windows-1250 where its letters say so, else
                      Latin-1; the check says which was used
  movement FILE --check
                      read a movement file and print its findings: each
                      section&apos;s pairs, tables, rounds and boards, the pairs
                      that meet twice or never, how often each board is
                      played, boards shared or on the stand, sit-outs, and on
                      how many boards each two pairs are compared
  movement FILE --movement FILE
                      read a movement file and write it back as Ostrana&apos;s own;
                      - writes it to standard output
  A movement file is CSV with a header line. Its columns, found by name in any
  case and order: round, table, ns_pair, ew_pair, first_board and last_board or
  boards (&quot;5-6;17-18&quot;), and section (up to 3 characters, default A); others
  are not read. The names scoring programs write are read too: RoundNumber,
  TableNumber, NSPair or PairNS, EWPair or PairEW, LowBoard(Number) and
  HighBoard(Number). A pair of 0 or an empty cell is no pair. For example:
    round,table,ns_pair,ew_pair,first_board,last_board
    1,1,1,2,1,3
    1,2,3,4,4,6
  A file that is not a movement is refused with one line on standard error
  for each problem, FILE:LINE: what is wrong, and exit status 2.

When the evening changes (howell, mitchell and movement FILE):
  --absent PAIR@ROUNDS
                      the pair is not there in those rounds: 7@1 (round 1),
                      7@6- (round 6 to the last), 7@1-2; in a two-winner
                      section with its line, 7NS or 3EW; in a movement of
                      several sections with its section first, B:7NS. Its
                      opponents sit out, the boards at that table rest and
                      move on. May be given more than once
  --present PAIR@ROUNDS
                      the pair is there in those rounds: it takes the place
                      of the half table&apos;s missing pair, or the seat it left.
                      May be given more than once
  --tables LIST       print the table cards of these tables alone: 3,5-7
                      (B:3 for a table of section B)
  --pairs LIST        print the guide cards of these pairs alone: 3,5-7, or
                      7NS,2EW in a two-winner section; with --guides the
                      master sheet too
  --changed-from FILE print only the table cards and guide cards that differ
                      from those of the movement file FILE (the movement as
                      first printed, as --movement wrote it), with a new
                      master sheet
  The changed movement is checked and printed like any other, and --movement
  writes it, a pair that is not there as 0. The cards of mitchell then give
  every move, as do those of howell with --absent or --present.

The guides&apos; players:
  --names FILE        the players&apos; names of the pairs, a CSV file with the
                      columns pair (or PairNumber) and names (or Name, or
                      player1 and player2), section and line (NS or EW) where
                      they are needed: on the guide cards under the pair&apos;s
                      number, and a starting places sheet sorted by name
  --large-print       the guide cards and the starting places sheet in type at
                      least 30% larger, a card to half a page

Output:
  --pdf FILE          write the cards to a PDF file; the file is replaced only
                      once the whole job has been written; - writes the PDF
                      to standard output (not a terminal)
  --printer NAME      print on this printer (see --list-printers)
                      Without either, the default printer.
  --paper SIZE        %11 (any case); without it, the
                      printer&apos;s default
  --language CODE     the language of the printed pages, one of
                      %15; without it, the
                      desktop&apos;s language where Ostrana has it, else English

Other:
  --list-printers     list the printers, the default one marked
  --help              show this text
  --version           show the program&apos;s version

Exit status:
  0  printed
  1  the printer failed, or the PDF or the movement file could not be written
  2  bad input: nothing is printed and no file is created or changed

Fonts: the cards are set in %12 and %13. Where those are missing,
install fonts-liberation2: its Liberation Sans and Liberation Serif have the same
metrics, so the cards keep their layout.
</source>
        <extracomment>The whole of --help: lines of at most 80 characters; the options, the commands and their values (TABLES, FILE, ...) stay as they are. %1 to %15 are filled in by the program.</extracomment>
        <translation>Aufruf:
  ostrana
  ostrana howell TABLES [--rounds N] [--boards N] [--section TEXT]
                        [--cards classic|moves] [--guides]
                        [--pdf FILE | --printer NAME] [--paper SIZE]
  ostrana howell TABLES [--rounds N] [--boards N] [--section TEXT]
                        --movement FILE
  ostrana mitchell TABLES [--rounds N] [--boards N] [--even skip|relay]
                          [--missing ns|ew] [--arrow-switch ROUNDS|auto]
                          [--hesitation] [--section TEXT] [--single]
                          [--cards classic|moves] [--guides]
                          [--pdf FILE | --printer NAME] [--paper SIZE]
  ostrana mitchell TABLES [--rounds N] [--boards N] [--even skip|relay]
                          [--missing ns|ew] [--arrow-switch ROUNDS|auto]
                          [--hesitation] [--section TEXT] --movement FILE
  ostrana movement FILE [--guides] [--title TEXT] [--encoding NAME]
                        [--pdf FILE | --printer NAME] [--paper SIZE]
  ostrana movement FILE [--encoding NAME] --check | --movement FILE
  ostrana movements
  ostrana howell|mitchell|movement ... [--absent PAIR@ROUNDS]...
          [--present PAIR@ROUNDS]... [--tables LIST] [--pairs LIST]
          [--changed-from FILE]
  ostrana howell|mitchell|movement ... [--language CODE]
  ostrana howell|mitchell|movement ... --guides [--names FILE] [--large-print]
  ostrana --list-printers | --help | --version

Ohne Argumente öffnet sich das Fenster. Mit ihnen druckt Ostrana die
Tischkarten ohne Fenster und ohne Bildschirm: eine Seite je Tisch, dieselben
Karten, die das Fenster mit denselben Einstellungen druckt. Im Fenster zeigt
„Vorschau“ den Satz, den die vordere Seite druckt (Howell, Mitchell oder das
Movement der Seite „Movement“), und „Vorschau Laufkarten“ seine Laufkarten,
mit den Einstellungen beim Drücken, auf dem Papier des aktuellen Druckers; die
Druckschaltfläche der Vorschau druckt, was sie zeigt, auf dem aktuellen
Drucker.

Die Movement-Bibliothek: howell und mitchell erstellen die Movements, die Clubs
spielen, aufgelistet von ostrana movements (Name, Tische, Paare, Runden, Boards
je Runde, Sieger): den Howell für 2 bis 15 Tische, den Zwei-Sieger-Mitchell für
3 bis 30 Tische, jeweils mit halbem Tisch, den Ein-Sieger-Mitchell mit
Achsentausch, den Hesitation-Mitchell und Spiele in mehreren Sektionen. Jedes
wird geprüft wie eine Movement-Datei; --guides druckt seine Laufkarten und
--movement schreibt seine Datei. Der Howell für 2 bis 7 Tische und ein Mitchell
für 2 bis 18 Tische, höchstens mit --section und --single, drucken ihre
klassischen Karten; jedes andere Movement und jede Option, die einen Mitchell
formt, druckt Karten mit jedem Wechsel: das Aussetzen und die nicht gespielten
Boards, eine Achsentausch-Runde, einen Hammelsprung, einen Relaistisch, mit
welchen Tischen Boards geteilt werden, Boards zum oder vom Ablagetisch. Zum
Beispiel:
    ostrana howell 12 --pdf cards.pdf
    ostrana mitchell 7.5 --arrow-switch auto --guides --pdf kit.pdf
    ostrana mitchell 6.5 --hesitation --movement game.csv
    ostrana mitchell 7,8 --section A,B --pdf cards.pdf
  --cards classic|moves
                      die klassischen Karten, wo das Movement sie hat, oder
                      die Karten mit jedem Wechsel

Howell-Movement:
  TABLES              %1;
                      mehrere, etwa 7,8, sind die Sektionen A, B, ... eines
                      Spiels
  --section TEXT      die Buchstaben der Sektionen, je einer, durch Kommas
                      getrennt (A,B); je höchstens %7 Zeichen, in jeder
                      Schrift, die eine installierte Schriftart drucken kann
  --rounds N          zu spielende Runden, von %2 bis zum Höchsten des
                      Movements; weniger ergeben einen Dreiviertel-Howell,
                      dessen Ausgewogenheit die Übersicht angibt
  --boards N          Boards pro Runde, von %3 bis %4
                      Ohne sie die eigenen Zahlen des Movements:
%5  --guides            statt der Tischkarten die Unterlagen des Turnierleiters
                      drucken: die Übersicht des ganzen Movements mit dem Weg
                      der Boards und seinen Befunden, dann für jedes Paar
                      eine Laufkarte mit seinem Weg
  --movement FILE     das Movement als CSV für ein Auswertungsprogramm
                      schreiben statt zu drucken: eine Kopfzeile, dann eine
                      Zeile je Runde und Tisch mit den Spalten round, table,
                      ns_pair, ew_pair, first_board, last_board und relay
                      (1 oder 0); das fehlende Paar eines halben Tisches ist
                      0. Die Datei wird erst ersetzt, wenn sie ganz
                      geschrieben ist; - schreibt in die Standardausgabe.
                      Nicht mit --pdf, --printer oder --paper.

Mitchell-Movement:
  TABLES              %6;
                      mehrere, etwa 7,8, sind die Sektionen A, B, ... eines
                      Spiels
  --section TEXT      die Buchstaben der Sektion: höchstens %7 Zeichen in
                      jeder Schrift, die eine installierte Schriftart drucken
                      kann, in Großbuchstaben gedruckt; Standard A; darf für
                      eine Sektion leer sein; für mehrere je einer, durch
                      Kommas getrennt (A,B)
  --single            nur die Karte des letzten Tisches drucken
  --guides            statt der Karten die Unterlagen des Turnierleiters für
                      das Mitchell-Movement mit %8 bis %9 Tischen drucken: die
                      Übersicht, dann eine Laufkarte für jedes Paar jeder
                      Linie
  --movement FILE     dieses Movement als Movement-Datei schreiben (siehe
                      unten) statt zu drucken
  --rounds N          Runden, von 1 bis zu denen des Movements: so viele wie
                      Tische, eine weniger mit Hammelsprung, eine mehr beim
                      Hesitation-Mitchell
  --boards N          Boards pro Runde, von %3 bis %4; Standard %10
  --even skip|relay   bei gerader Tischzahl: die O/W-Paare überspringen nach
                      der Hälfte der Runden einen Tisch (skip, der Standard),
                      oder Tisch 1 und der letzte teilen Boards und ein Satz
                      liegt auf einem Relaistisch zwischen den beiden
                      mittleren Tischen
  --missing ns|ew     das Paar, das am halben Tisch fehlt: das N/S-Paar des
                      höchsten Tisches (ns, der Standard), dessen O/W-Paare
                      dort der Reihe nach aussetzen, oder das höchste
                      O/W-Paar (ew), dessen Gegner dort aussetzen, wo es wäre;
                      die Boards dort werden nicht gespielt und wandern weiter
  --arrow-switch ROUNDS|auto
                      ein Sieger: in diesen Runden (6,7) spielen die N/S-Paare
                      die O/W-Karten; auto wählt die Runden, die alle Paare am
                      gleichmäßigsten vergleichen, bei Gleichstand spätere
  --hesitation        der Hesitation-Mitchell für eine ungerade Tischzahl,
                      halber Tisch eingeschlossen: ein Sieger, eine Runde mehr

Movement-Dateien:
  movement FILE       eine Movement-Datei lesen und ihre Tischkarten drucken:
                      eine für jeden Tisch jeder Sektion, mit den Runden des
                      Tisches und wohin seine Paare und Boards als Nächstes
                      gehen
  --guides            stattdessen die Unterlagen des Turnierleiters drucken:
                      eine Übersicht je Sektion, dann eine Laufkarte für
                      jedes Paar
  --title TEXT        was über den Karten und Laufkarten steht: höchstens %14
                      Zeichen in jeder Schrift, die eine installierte
                      Schriftart drucken kann; ohne ihn der Name der Datei
                      ohne Ordner und Endung
  --encoding utf-8|windows-1250|latin-1
                      die Kodierung der Datei; ohne sie UTF-8, wo die Datei
                      UTF-8 ist, sonst Windows-1250, wo ihre Buchstaben es
                      nahelegen, sonst Latin-1; die Prüfung nennt, welche
                      verwendet wurde
  movement FILE --check
                      eine Movement-Datei lesen und ihre Befunde ausgeben:
                      Paare, Tische, Runden und Boards jeder Sektion, die
                      Paare, die sich zweimal oder nie treffen, wie oft jedes
                      Board gespielt wird, geteilte Boards oder solche auf dem
                      Ablagetisch, Aussetzer, und auf wie vielen Boards je
                      zwei Paare verglichen werden
  movement FILE --movement FILE
                      eine Movement-Datei lesen und als Ostranas eigene
                      zurückschreiben; - schreibt sie in die Standardausgabe
  Eine Movement-Datei ist CSV mit einer Kopfzeile. Ihre Spalten, nach Namen
  gefunden, in jeder Schreibung und Reihenfolge: round, table, ns_pair,
  ew_pair, first_board und last_board oder boards (&quot;5-6;17-18&quot;), und section
  (bis 3 Zeichen, Standard A); andere werden nicht gelesen. Auch die Namen,
  die Auswertungsprogramme schreiben, werden gelesen: RoundNumber,
  TableNumber, NSPair oder PairNS, EWPair oder PairEW, LowBoard(Number) und
  HighBoard(Number). Ein Paar 0 oder eine leere Zelle ist kein Paar. Zum
  Beispiel:
    round,table,ns_pair,ew_pair,first_board,last_board
    1,1,1,2,1,3
    1,2,3,4,4,6
  Eine Datei, die kein Movement ist, wird abgelehnt, mit einer Zeile in der
  Standardfehlerausgabe je Problem, FILE:LINE: was falsch ist, und Exit-Status
  2.

Wenn sich der Abend ändert (howell, mitchell und movement FILE):
  --absent PAIR@ROUNDS
                      das Paar ist in diesen Runden nicht da: 7@1 (Runde 1),
                      7@6- (Runde 6 bis zur letzten), 7@1-2; in einer Sektion
                      mit zwei Siegern mit seiner Linie, 7NS oder 3EW; in
                      einem Movement mit mehreren Sektionen mit der Sektion
                      vorweg, B:7NS. Seine Gegner setzen aus, die Boards an
                      diesem Tisch ruhen und wandern weiter. Mehrfach möglich
  --present PAIR@ROUNDS
                      das Paar ist in diesen Runden da: es nimmt den Platz
                      des fehlenden Paares am halben Tisch ein, oder den
                      Platz, den es verlassen hat. Mehrfach möglich
  --tables LIST       nur die Tischkarten dieser Tische drucken: 3,5-7
                      (B:3 für einen Tisch der Sektion B)
  --pairs LIST        nur die Laufkarten dieser Paare drucken: 3,5-7, oder
                      7NS,2EW in einer Sektion mit zwei Siegern; mit --guides
                      auch die Übersicht
  --changed-from FILE nur die Tischkarten und Laufkarten drucken, die von
                      denen der Movement-Datei FILE abweichen (das Movement
                      wie zuerst gedruckt, wie --movement es schrieb), mit
                      einer neuen Übersicht
  Das geänderte Movement wird geprüft und gedruckt wie jedes andere, und
  --movement schreibt es, ein Paar, das nicht da ist, als 0. Die Karten von
  mitchell geben dann jeden Wechsel an, ebenso die von howell mit --absent
  oder --present.

Die Spieler der Laufkarten:
  --names FILE        die Spielernamen der Paare, eine CSV-Datei mit den
                      Spalten pair (oder PairNumber) und names (oder Name,
                      oder player1 und player2), section und line (NS oder
                      EW), wo sie nötig sind: auf den Laufkarten unter der
                      Paarnummer, und eine Liste der Startplätze, nach Namen
                      sortiert
  --large-print       die Laufkarten und die Startplätze in mindestens 30 %
                      größerer Schrift, eine Karte je halbe Seite

Ausgabe:
  --pdf FILE          die Karten in eine PDF-Datei schreiben; die Datei wird
                      erst ersetzt, wenn der ganze Auftrag geschrieben ist;
                      - schreibt das PDF in die Standardausgabe (kein
                      Terminal)
  --printer NAME      auf diesem Drucker drucken (siehe --list-printers)
                      Ohne beides der Standarddrucker.
  --paper SIZE        %11 (Groß- oder Kleinschreibung); ohne
                      es das Standardpapier des Druckers
  --language CODE     die Sprache der gedruckten Seiten, eine von
                      %15; ohne sie die
                      Sprache des Desktops, wo Ostrana sie hat, sonst Englisch

Sonstiges:
  --list-printers     die Drucker auflisten, den Standarddrucker markiert
  --help              diesen Text zeigen
  --version           die Version des Programms zeigen

Exit-Status:
  0  gedruckt
  1  der Drucker hat versagt, oder das PDF oder die Movement-Datei konnte nicht
     geschrieben werden
  2  falsche Eingabe: nichts wird gedruckt und keine Datei erstellt oder
     geändert

Schriften: die Karten sind in %12 und %13 gesetzt. Wo sie fehlen,
installieren Sie fonts-liberation2: seine Liberation Sans und Liberation Serif
haben dieselben Maße, so behalten die Karten ihr Layout.
</translation>
    </message>
    <message>
        <source>                      %1 tables: rounds %2 (%3 to %4), boards %5
</source>
        <extracomment>A line of --help under --rounds, kept at its indent: %1 the tables, %2 the rounds of the classic Howell, %3 to %4 the rounds it may play, %5 its boards a round</extracomment>
        <translation>                      %1 Tische: Runden %2 (%3 bis %4), Boards %5
</translation>
    </message>
    <message>
        <source>                      %1 to %2 tables: every round of the complete Howell
                        (%3 for %1 tables to %4 for %2), boards %5
</source>
        <extracomment>Two lines of --help under --rounds, kept at their indent: %1 to %2 the tables, %3 and %4 their rounds, %5 the boards a round</extracomment>
        <translation>                      %1 bis %2 Tische: jede Runde des vollständigen Howell
                        (%3 für %1 Tische bis %4 für %2), Boards %5
</translation>
    </message>
</context>
<context>
    <name>Input</name>
    <message>
        <source>it is a pipe, a device or a socket, not a file</source>
        <extracomment>Why a file named on the command line or in the window cannot be read, after &quot;cannot read it: &quot;</extracomment>
        <translation>es ist eine Pipe, ein Gerät oder ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>%1: cannot read it: %2</source>
        <extracomment>%1 is the file as given (&quot;club.csv&quot;), %2 the system&apos;s words (&quot;Permission denied&quot;)</extracomment>
        <translation>%1: kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>%1 Table</source>
        <extracomment>The title of a Howell&apos;s cards: %1 its tables (&quot;7&quot;, &quot;3½&quot;)</extracomment>
        <translation>%1 Tische</translation>
    </message>
    <message>
        <source>%1 Table Howell Movement</source>
        <extracomment>The name of a set of Howell cards: %1 its tables (&quot;7&quot;, &quot;3½&quot;)</extracomment>
        <translation>Howell-Movement, %1 Tische</translation>
    </message>
    <message>
        <source>%1 Table Mitchell Movement</source>
        <extracomment>The name of a set of Mitchell cards: %1 its tables</extracomment>
        <translation>Mitchell-Movement, %1 Tische</translation>
    </message>
    <message>
        <source>%1 Table Howell</source>
        <extracomment>A movement of the library: %1 its tables (&quot;12&quot;, &quot;7½&quot;)</extracomment>
        <translation>Howell, %1 Tische</translation>
    </message>
    <message>
        <source>%1 Table Mitchell</source>
        <extracomment>A movement of the library: %1 its tables (&quot;7&quot;, &quot;7½&quot;)</extracomment>
        <translation>Mitchell, %1 Tische</translation>
    </message>
    <message>
        <source>%1 Table Mitchell (skip)</source>
        <extracomment>A Mitchell of an even number of tables in which the E/W pairs skip a table once</extracomment>
        <translation>Mitchell, %1 Tische (Hammelsprung)</translation>
    </message>
    <message>
        <source>%1 Table Mitchell (relay)</source>
        <extracomment>A Mitchell of an even number of tables with a set of boards on a relay stand</extracomment>
        <translation>Mitchell, %1 Tische (Relais)</translation>
    </message>
    <message>
        <source>%1 Table Hesitation Mitchell</source>
        <extracomment>A movement of the library: %1 its tables (&quot;7&quot;, &quot;6½&quot;)</extracomment>
        <translation>Hesitation-Mitchell, %1 Tische</translation>
    </message>
    <message>
        <source>The classic Howell schedule</source>
        <extracomment>The description of a library movement, its facts apart by semicolons</extracomment>
        <translation>Das klassische Howell-Schema</translation>
    </message>
    <message>
        <source>Complete Howell, %1 sets</source>
        <extracomment>A fact of a movement&apos;s description: %1 the sets of boards</extracomment>
        <translation>Vollständiger Howell, %1 Sätze</translation>
    </message>
    <message>
        <source>every two pairs compared on %1 sets</source>
        <extracomment>A fact of a movement&apos;s description, after a semicolon</extracomment>
        <translation>je zwei Paare auf %1 Sätzen verglichen</translation>
    </message>
    <message>
        <source>every two pairs compared on %1 to %2 sets</source>
        <extracomment>A fact of a movement&apos;s description, after a semicolon</extracomment>
        <translation>je zwei Paare auf %1 bis %2 Sätzen verglichen</translation>
    </message>
    <message>
        <source>cyclic over Z15, directions from the Singer difference set</source>
        <extracomment>How a complete Howell is built, after a semicolon</extracomment>
        <translation>zyklisch über Z15, Richtungen aus der Singer-Differenzmenge</translation>
    </message>
    <message>
        <source>cyclic, directions from the Paley difference set</source>
        <extracomment>How a complete Howell is built, after a semicolon</extracomment>
        <translation>zyklisch, Richtungen aus der Paley-Differenzmenge</translation>
    </message>
    <message>
        <source>over the field GF(27), directions from its squares</source>
        <extracomment>How a complete Howell is built, after a semicolon</extracomment>
        <translation>über dem Körper GF(27), Richtungen aus seinen Quadraten</translation>
    </message>
    <message>
        <source>over the field GF(25), directions from its squares</source>
        <extracomment>How a complete Howell is built, after a semicolon</extracomment>
        <translation>über dem Körper GF(25), Richtungen aus seinen Quadraten</translation>
    </message>
    <message>
        <source>cyclic over Z21, directions from a set found by search</source>
        <extracomment>How a complete Howell is built, after a semicolon</extracomment>
        <translation>zyklisch über Z21, Richtungen aus einer durch Suche gefundenen Menge</translation>
    </message>
    <message>
        <source>cyclic, directions from the quadratic residues</source>
        <extracomment>How a complete Howell is built, after a semicolon</extracomment>
        <translation>zyklisch, Richtungen aus den quadratischen Resten</translation>
    </message>
    <message>
        <source>pair %1 absent, its opponent sits out</source>
        <extracomment>A fact of a half-table Howell&apos;s description, after a semicolon: %1 the pair missing</extracomment>
        <translation>Paar %1 fehlt, sein Gegner setzt aus</translation>
    </message>
    <message>
        <source>One winner: the moving pairs play N/S at table %1 for a round; arrow-switch in the last round</source>
        <extracomment>The description of a hesitation Mitchell: %1 its highest table</extracomment>
        <translation>Ein Sieger: die Laufpaare spielen eine Runde N/S an Tisch %1; Achsentausch in der letzten Runde</translation>
    </message>
    <message>
        <source>no N/S pair 1, E/W pairs sit out there in turn</source>
        <extracomment>A fact of a movement&apos;s description, after a semicolon</extracomment>
        <translation>kein N/S-Paar 1, dort setzen die O/W-Paare der Reihe nach aus</translation>
    </message>
    <message>
        <source>N/S pairs stay, E/W pairs move up a table, boards down one</source>
        <extracomment>The description of a Mitchell, its facts apart by semicolons</extracomment>
        <translation>N/S-Paare bleiben sitzen, O/W-Paare gehen einen Tisch aufwärts, Boards einen abwärts</translation>
    </message>
    <message>
        <source>E/W pairs skip a table after round %1</source>
        <extracomment>A fact of a movement&apos;s description, after a semicolon</extracomment>
        <translation>O/W-Paare überspringen nach Runde %1 einen Tisch</translation>
    </message>
    <message>
        <source>tables 1 and %1 share boards, one set on a relay stand</source>
        <extracomment>A fact of a movement&apos;s description, after a semicolon: %1 the highest table</extracomment>
        <translation>Tische 1 und %1 teilen Boards, ein Satz auf einem Relaistisch</translation>
    </message>
    <message>
        <source>no N/S pair %1, its E/W pairs sit out</source>
        <extracomment>A fact of a half-table Mitchell&apos;s description, after a semicolon: %1 the pair missing</extracomment>
        <translation>kein N/S-Paar %1, seine O/W-Gegner setzen aus</translation>
    </message>
    <message>
        <source>an arrow-switch makes one winner</source>
        <extracomment>The last fact of a Mitchell&apos;s description, after a semicolon</extracomment>
        <translation>ein Achsentausch ergibt einen Sieger</translation>
    </message>
    <message>
        <source>A game has at most %1 sections, not %2</source>
        <translation>Ein Spiel hat höchstens %1 Sektionen, nicht %2</translation>
    </message>
    <message>
        <source>%1 section names for %2 sections</source>
        <extracomment>A refusal: the names given do not match the sections</extracomment>
        <translation>%1 Sektionsnamen für %2 Sektionen</translation>
    </message>
    <message>
        <source>A hesitation Mitchell has an odd number of tables, not %1</source>
        <translation>Ein Hesitation-Mitchell hat eine ungerade Zahl von Tischen, nicht %1</translation>
    </message>
    <message>
        <source>A hesitation Mitchell&apos;s half table lacks N/S pair 1, not an E/W pair</source>
        <translation>Dem halben Tisch eines Hesitation-Mitchells fehlt N/S-Paar 1, kein O/W-Paar</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3 to %4</source>
        <extracomment>A refusal: %1 what is out of bounds (&quot;Mitchell tables&quot;, &quot;Rounds&quot;), %2 the value given, %3 and %4 the bounds</extracomment>
        <translation>%1 %2 liegt außerhalb von %3 bis %4</translation>
    </message>
    <message>
        <source>Howell pairs</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;: the pairs of a Howell</extracomment>
        <translation>Howell-Paare</translation>
    </message>
    <message>
        <source>Mitchell tables</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Mitchell-Tische</translation>
    </message>
    <message>
        <source>Hesitation Mitchell tables</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Hesitation-Mitchell-Tische</translation>
    </message>
    <message>
        <source>Tables of a half-table Mitchell</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Tische eines Mitchells mit halbem Tisch</translation>
    </message>
    <message>
        <source>Rounds</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Rounds to play</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Zu spielende Runden</translation>
    </message>
    <message>
        <source>Boards per round</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Boards pro Runde</translation>
    </message>
    <message>
        <source>Arrow-switch round</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Achsentausch-Runde</translation>
    </message>
    <message>
        <source>Round</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;: a round of a section</extracomment>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;: a table of a section</extracomment>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>Section</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;: a section&apos;s place in a game, from 0</extracomment>
        <translation>Sektion</translation>
    </message>
    <message>
        <source>Side</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;: a side of a card, 0 to 3</extracomment>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Round %1, table %2 is missing from the section&apos;s plays</source>
        <translation>Runde %1, Tisch %2 fehlt in den Spielen der Sektion</translation>
    </message>
    <message>
        <source>N/S</source>
        <extracomment>The North-South line or seat, short, as on the cards and in the findings</extracomment>
        <translation>N/S</translation>
    </message>
    <message>
        <source>E/W</source>
        <extracomment>The East-West line or seat, short, as on the cards and in the findings</extracomment>
        <translation>O/W</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A pair of a two-winner section: %1 its number, %2 its line (&quot;3 N/S&quot;)</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>MovementFile</name>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>A cell of the file or a part of it quoted in a problem</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB, the most a movement file can be</source>
        <translation>die Datei ist größer als 1 MiB, das Höchste für eine Movement-Datei</translation>
    </message>
    <message>
        <source>a quoted cell starts on this line and is never closed</source>
        <translation>eine Zelle in Anführungszeichen beginnt in dieser Zeile und wird nie geschlossen</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the file has a header but no rows</source>
        <translation>die Datei hat eine Kopfzeile, aber keine Zeilen</translation>
    </message>
    <message>
        <source>the header names the %1 column twice: %2 and %3</source>
        <extracomment>%1 the column&apos;s name as the program writes it (&quot;round&quot;), %2 and %3 the names in the file, quoted</extracomment>
        <translation>die Kopfzeile nennt die Spalte %1 zweimal: %2 und %3</translation>
    </message>
    <message>
        <source>the header has no %1 column</source>
        <extracomment>%1 the column&apos;s name as the program writes it (&quot;ns_pair&quot;)</extracomment>
        <translation>die Kopfzeile hat keine Spalte %1</translation>
    </message>
    <message>
        <source>the header has a first_board column but no last_board column</source>
        <extracomment>first_board and last_board are column names, written as they are</extracomment>
        <translation>die Kopfzeile hat eine Spalte first_board, aber keine Spalte last_board</translation>
    </message>
    <message>
        <source>the header has a last_board column but no first_board column</source>
        <extracomment>first_board and last_board are column names, written as they are</extracomment>
        <translation>die Kopfzeile hat eine Spalte last_board, aber keine Spalte first_board</translation>
    </message>
    <message>
        <source>the header has no boards column, nor first_board and last_board columns</source>
        <extracomment>boards, first_board and last_board are column names, written as they are</extracomment>
        <translation>die Kopfzeile hat weder eine Spalte boards noch Spalten first_board und last_board</translation>
    </message>
    <message>
        <source>the most rounds a section can have</source>
        <extracomment>After &quot;round 61 is past 60, &quot;</extracomment>
        <translation>die Höchstzahl der Runden einer Sektion</translation>
    </message>
    <message>
        <source>the most tables a section can have</source>
        <extracomment>After &quot;table 61 is past 60, &quot;</extracomment>
        <translation>die Höchstzahl der Tische einer Sektion</translation>
    </message>
    <message>
        <source>the highest pair number</source>
        <extracomment>After &quot;ns_pair 1000 is past 999, &quot;</extracomment>
        <translation>die höchste Paarnummer</translation>
    </message>
    <message>
        <source>the highest board number</source>
        <extracomment>After &quot;board 1000 is past 999, &quot;</extracomment>
        <translation>die höchste Boardnummer</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1 the column&apos;s name as the file writes it (&quot;round&quot;)</extracomment>
        <translation>%1 ist leer</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the cell quoted</extracomment>
        <translation>%1 %2 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1 %2 is below 1</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the number</extracomment>
        <translation>%1 %2 ist kleiner als 1</translation>
    </message>
    <message>
        <source>%1 %2 is below 1 (0 or an empty cell is no pair)</source>
        <extracomment>%1 the column&apos;s name as the file writes it (&quot;ns_pair&quot;), %2 the number</extracomment>
        <translation>%1 %2 ist kleiner als 1 (0 oder eine leere Zelle ist kein Paar)</translation>
    </message>
    <message>
        <source>%1 %2 is past %3, %4</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the number, %3 the bound, %4 what the bound is (&quot;the highest pair number&quot;)</extracomment>
        <translation>%1 %2 liegt über %3, %4</translation>
    </message>
    <message>
        <source>%1 %2 has more than %3 characters</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the cell quoted, %3 the most</extracomment>
        <translation>%1 %2 hat mehr als %3 Zeichen</translation>
    </message>
    <message>
        <source>%1 %2 has a character that cannot be printed: %3</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the cell quoted, %3 the character quoted</extracomment>
        <translation>%1 %2 hat ein Zeichen, das nicht gedruckt werden kann: %3</translation>
    </message>
    <message>
        <source>%1 %2 is blank: leave the cell empty for section A</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the cell quoted</extracomment>
        <translation>%1 %2 besteht nur aus Leerzeichen: lassen Sie die Zelle für Sektion A leer</translation>
    </message>
    <message>
        <source>%1 %2 is not 0 or 1</source>
        <extracomment>%1 the column&apos;s name as the file writes it (&quot;switch&quot;), %2 the cell quoted</extracomment>
        <translation>%1 %2 ist nicht 0 oder 1</translation>
    </message>
    <message>
        <source>%1 %2 is not 1 or 2</source>
        <extracomment>%1 the column&apos;s name as the file writes it (&quot;winners&quot;), %2 the cell quoted</extracomment>
        <translation>%1 %2 ist nicht 1 oder 2</translation>
    </message>
    <message>
        <source>%1 %2 is above %3 %4</source>
        <extracomment>%1 and %3 the columns&apos; names as the file writes them (&quot;first_board&quot;, &quot;last_board&quot;), %2 and %4 their numbers</extracomment>
        <translation>%1 %2 ist größer als %3 %4</translation>
    </message>
    <message>
        <source>%1 %2 is not a list of boards such as 5-6;17-18</source>
        <extracomment>%1 the column&apos;s name as the file writes it (&quot;boards&quot;), %2 the cell quoted</extracomment>
        <translation>%1 %2 ist keine Liste von Boards wie 5-6;17-18</translation>
    </message>
    <message>
        <source>board</source>
        <extracomment>In &quot;board 1000 is past 999, the highest board number&quot;: a board of a boards cell</extracomment>
        <translation>Board</translation>
    </message>
    <message>
        <source>first board %1 is above last board %2 in %3 %4</source>
        <extracomment>%3 the column&apos;s name as the file writes it (&quot;boards&quot;), %4 the cell quoted</extracomment>
        <translation>erstes Board %1 ist größer als letztes Board %2 in %3 %4</translation>
    </message>
    <message>
        <source>board %1 is listed twice in %2 %3</source>
        <extracomment>%2 the column&apos;s name as the file writes it (&quot;boards&quot;), %3 the cell quoted</extracomment>
        <translation>Board %1 steht zweimal in %2 %3</translation>
    </message>
    <message>
        <source>pair %1</source>
        <extracomment>At the start of a problem: %1 a pair (&quot;5&quot;, &quot;5 N/S&quot;)</extracomment>
        <translation>Paar %1</translation>
    </message>
    <message>
        <source>section %1, %2</source>
        <extracomment>A problem of one section of the file: %1 the section&apos;s name, %2 the problem (&quot;round 3, table 2 is given twice (also on line 5)&quot;)</extracomment>
        <translation>Sektion %1, %2</translation>
    </message>
    <message>
        <source>table %1 has no pairs and no boards in any row</source>
        <translation>Tisch %1 hat in keiner Zeile Paare oder Boards</translation>
    </message>
    <message>
        <source>round %1 has no pairs and no boards in any row</source>
        <translation>Runde %1 hat in keiner Zeile Paare oder Boards</translation>
    </message>
    <message>
        <source>%1 is %2 here but %3 on line %4: a section has one winner or two</source>
        <extracomment>%1 the column&apos;s name as the file writes it (&quot;winners&quot;), %2 and %3 its numbers, %4 a line of the file</extracomment>
        <translation>%1 ist hier %2, aber in Zeile %4 %3: eine Sektion hat einen Sieger oder zwei</translation>
    </message>
    <message>
        <source>round %1, table %2 is given twice (also on line %3)</source>
        <translation>Runde %1, Tisch %2 ist zweimal angegeben (auch in Zeile %3)</translation>
    </message>
    <message>
        <source>%1 plays against itself</source>
        <extracomment>%1 &quot;pair 5&quot;, &quot;pair 5 N/S&quot;</extracomment>
        <translation>%1 spielt gegen sich selbst</translation>
    </message>
    <message>
        <source>%1 is at two tables in round %2: tables %3 and %4 (also on line %5)</source>
        <extracomment>%1 &quot;pair 5&quot;, &quot;pair 5 N/S&quot;, %5 a line of the file</extracomment>
        <translation>%1 ist in Runde %2 an zwei Tischen: Tische %3 und %4 (auch in Zeile %5)</translation>
    </message>
    <message>
        <source>pairs %1 and %2 meet with no boards</source>
        <extracomment>%1 and %2 pairs (&quot;5&quot;, &quot;5 N/S&quot;)</extracomment>
        <translation>Paare %1 und %2 treffen sich ohne Boards</translation>
    </message>
    <message>
        <source>%1 plays board %2 again (it plays it in round %3)</source>
        <extracomment>%1 &quot;pair 5&quot;, &quot;pair 5 N/S&quot;</extracomment>
        <translation>%1 spielt Board %2 noch einmal (es spielt es in Runde %3)</translation>
    </message>
    <message>
        <source>section %1 is one more than %2, the most sections a file can hold</source>
        <extracomment>%1 the section&apos;s name quoted, %2 the most (26)</extracomment>
        <translation>Sektion %1 ist eine zu viel: eine Datei fasst höchstens %2 Sektionen</translation>
    </message>
    <message>
        <source>%1 %2 has a letter with no capital of its own: %3</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the cell quoted, %3 the letter quoted</extracomment>
        <translation>%1 %2 hat einen Buchstaben ohne eigenen Großbuchstaben: %3</translation>
    </message>
    <message>
        <source>the file is not %1: this line holds the byte %2</source>
        <extracomment>A refusal of a movement file read in the encoding the user chose: %1 the encoding (&quot;UTF-8&quot;, &quot;Windows-1250&quot;, &quot;Latin-1&quot;), %2 the byte in hexadecimal (&quot;0xE9&quot;)</extracomment>
        <translation>die Datei ist nicht %1: diese Zeile enthält das Byte %2</translation>
    </message>
    <message>
        <source>Read as %1, guessed.</source>
        <extracomment>The check&apos;s first line: how the file&apos;s bytes were read, %1 the encoding (&quot;Windows-1250&quot;)</extracomment>
        <translation>Als %1 gelesen (vermutet).</translation>
    </message>
    <message>
        <source>Read as %1, as chosen.</source>
        <extracomment>The same, for an encoding the user chose with --encoding</extracomment>
        <translation>Als %1 gelesen (wie gewählt).</translation>
    </message>
    <message>
        <source>no installed font can print %1</source>
        <extracomment>A title, a name or section letters hold a character that no font draws: %1 is its code (&quot;U+0E01&quot;)</extracomment>
        <translation>keine installierte Schriftart kann %1 drucken</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Es ist kein Standarddrucker ausgewählt</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Es wird bereits gedruckt</translation>
    </message>
    <message>
        <source>Printer is not currently printing</source>
        <translation>Der Drucker druckt gerade nicht</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>the window</source>
        <translation>das Fenster</translation>
    </message>
    <message>
        <source>desktop part</source>
        <translation>Fensterteil</translation>
    </message>
    <message>
        <source>the printers</source>
        <translation>die Drucker</translation>
    </message>
    <message>
        <source>printers part</source>
        <translation>Druckerteil</translation>
    </message>
    <message>
        <source>%1 cannot be reached: %2; reinstall ostrana.</source>
        <extracomment>%1 what is missing (&quot;the printers&quot;), %2 why, naming the file</extracomment>
        <translation>%1: nicht erreichbar: %2; installieren Sie Ostrana neu.</translation>
    </message>
    <message>
        <source>%1 is not the program&apos;s %2</source>
        <extracomment>%1 the file, %2 the part (&quot;printers part&quot;)</extracomment>
        <translation>%1 ist nicht der %2 des Programms</translation>
    </message>
    <message>
        <source>%1 belongs to Ostrana %2, not to this Ostrana %3</source>
        <extracomment>%1 the file, %2 its version, %3 the program&apos;s</extracomment>
        <translation>%1 gehört zu Ostrana %2, nicht zu diesem Ostrana %3</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>%1 written to %2</source>
        <translation>%1 in %2 geschrieben</translation>
    </message>
    <message>
        <source>%1 sent to %2</source>
        <translation>%1 an %2 gesendet</translation>
    </message>
    <message>
        <source>%1 printed on %2</source>
        <translation>%1 auf %2 gedruckt</translation>
    </message>
    <message numerus="yes">
        <source>%n cards written to %1</source>
        <extracomment>%1 is the file&apos;s name, or the printer&apos;s</extracomment>
        <translation>
            <numerusform>%n Karte in %1 geschrieben</numerusform>
            <numerusform>%n Karten in %1 geschrieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards sent to %1</source>
        <translation>
            <numerusform>%n Karte an %1 gesendet</numerusform>
            <numerusform>%n Karten an %1 gesendet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards printed on %1</source>
        <translation>
            <numerusform>%n Karte auf %1 gedruckt</numerusform>
            <numerusform>%n Karten auf %1 gedruckt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cards for tables %1</source>
        <extracomment>%1 lists the tables: &quot;4 and 9&quot;</extracomment>
        <translation>
            <numerusform>Karte für Tisch %1</numerusform>
            <numerusform>Karten für die Tische %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>guide cards for pairs %1</source>
        <extracomment>%1 lists the pairs: &quot;7NS and 2EW&quot;</extracomment>
        <translation>
            <numerusform>Laufkarte für Paar %1</numerusform>
            <numerusform>Laufkarten für die Paare %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (none for tables %2, where nobody sits)</source>
        <extracomment>%1 says what printed where, %2 lists the tables that have no card (&quot;9&quot;, &quot;B:9&quot;)</extracomment>
        <translation>
            <numerusform>%1 (keine für Tisch %2, an dem niemand sitzt)</numerusform>
            <numerusform>%1 (keine für die Tische %2, an denen niemand sitzt)</numerusform>
        </translation>
    </message>
    <message>
        <source>Master sheet</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>Laufkarten</translation>
    </message>
    <message>
        <source>%1 (the queue is paused)</source>
        <translation>%1 (die Warteschlange ist angehalten)</translation>
    </message>
    <message>
        <source>%1 (the queue is paused: %2)</source>
        <translation>%1 (die Warteschlange ist angehalten: %2)</translation>
    </message>
    <message>
        <source>Preview cancelled</source>
        <translation>Vorschau abgebrochen</translation>
    </message>
    <message>
        <source>Printing cancelled: nothing was printed</source>
        <translation>Drucken abgebrochen: nichts wurde gedruckt</translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <translation>
            <numerusform>%n Karte</numerusform>
            <numerusform>%n Karten</numerusform>
        </translation>
    </message>
    <message>
        <source>The job was stopped</source>
        <translation>Der Auftrag wurde angehalten</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>the master sheet does not fit the page, even in %2-point type: %1</source>
        <extracomment>A refusal, one clause after &quot;ostrana: &quot;: %2 the smallest size of type in points, %1 what does not fit (&quot;its proof does not fit&quot;)</extracomment>
        <translation>die Übersicht passt nicht auf die Seite, selbst in %2-Punkt-Schrift: %1</translation>
    </message>
    <message>
        <source>the master sheet of %3 does not fit the page, even in %2-point type: %1</source>
        <extracomment>The same in a game of sections: %3 is &quot;Section B&quot;</extracomment>
        <translation>die Übersicht von %3 passt nicht auf die Seite, selbst in %2-Punkt-Schrift: %1</translation>
    </message>
    <message>
        <source>table %1&apos;s column is wider than the page</source>
        <extracomment>After &quot;the master sheet does not fit the page, even in 6-point type: &quot;; %1 the table</extracomment>
        <translation>die Spalte von Tisch %1 ist breiter als die Seite</translation>
    </message>
    <message>
        <source>table %1&apos;s column and the stand are wider than the page</source>
        <translation>die Spalte von Tisch %1 und die Ablage sind breiter als die Seite</translation>
    </message>
    <message>
        <source>a line of its proof is wider than the page</source>
        <translation>eine Zeile ihres Nachweises ist breiter als die Seite</translation>
    </message>
    <message>
        <source>its proof does not fit</source>
        <translation>ihr Nachweis passt nicht darauf</translation>
    </message>
</context>
<context>
    <name>Starting</name>
    <message>
        <source>the header has no pair column (pair or PairNumber)</source>
        <extracomment>A names file&apos;s refusal: its header lacks the column of pair numbers</extracomment>
        <translation>die Kopfzeile hat keine Spalte für das Paar (pair oder PairNumber)</translation>
    </message>
    <message>
        <source>the header has no names column (names, Name, or player1 and player2)</source>
        <translation>die Kopfzeile hat keine Spalte für die Namen (names, Name, oder player1 und player2)</translation>
    </message>
    <message>
        <source>the file has a header but no rows</source>
        <translation>die Datei hat eine Kopfzeile, aber keine Zeilen</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB, the most a names file can be</source>
        <translation>die Datei ist größer als 1 MiB, das Höchste für eine Namensdatei</translation>
    </message>
    <message>
        <source>a quoted cell starts on this line and is never closed</source>
        <translation>eine Zelle in Anführungszeichen beginnt in dieser Zeile und wird nie geschlossen</translation>
    </message>
    <message>
        <source>the pair %1 is not a pair number</source>
        <extracomment>%1 is the cell as the file has it, in quotes</extracomment>
        <translation>das Paar %1 ist keine Paarnummer</translation>
    </message>
    <message>
        <source>section %1 is not in the movement</source>
        <extracomment>%1 is the cell as the file has it, in quotes</extracomment>
        <translation>das Movement hat keine Sektion %1</translation>
    </message>
    <message>
        <source>pair %1 needs its section: the movement has sections %2</source>
        <extracomment>%1 is a pair number; %2 lists the movement&apos;s sections: &quot;A and B&quot;</extracomment>
        <translation>Paar %1 braucht seine Sektion: das Movement hat die Sektionen %2</translation>
    </message>
    <message>
        <source>the line %1 is not NS or EW</source>
        <extracomment>%1 is the cell as the file has it, in quotes</extracomment>
        <translation>die Linie %1 ist nicht NS oder EW</translation>
    </message>
    <message>
        <source>pair %1 needs its line (NS or EW): %2 has two winners</source>
        <extracomment>%1 is a pair number; %2 names its section: &quot;Section A&quot;</extracomment>
        <translation>Paar %1 braucht seine Linie (NS oder EW): %2 hat zwei Sieger</translation>
    </message>
    <message>
        <source>pair %1 is not in the movement</source>
        <extracomment>%1 is the pair: &quot;9&quot;, or &quot;9 N/S&quot; in a two-winner section</extracomment>
        <translation>das Movement hat kein Paar %1</translation>
    </message>
    <message>
        <source>pair %1 has no names</source>
        <translation>Paar %1 hat keine Namen</translation>
    </message>
    <message>
        <source>pair %1 is named twice (also on line %2)</source>
        <extracomment>%2 is the line of the file where the pair was named first</extracomment>
        <translation>Paar %1 ist zweimal genannt (auch in Zeile %2)</translation>
    </message>
    <message>
        <source>Starting places</source>
        <extracomment>The heading of the sheet posted at the door: where each pair starts</extracomment>
        <translation>Startplätze</translation>
    </message>
    <message>
        <source>%1, pair %2: Table %3, %4</source>
        <extracomment>A line of the sheet: %1 the players&apos; names, %2 the pair, %3 the table, %4 N/S or E/W</extracomment>
        <translation>%1, Paar %2: Tisch %3, %4</translation>
    </message>
    <message>
        <source>%1, pair %2: Table %3, %4, from round %5</source>
        <extracomment>The same for a pair that sits out first; %5 is the first round it plays</extracomment>
        <translation>%1, Paar %2: Tisch %3, %4, ab Runde %5</translation>
    </message>
    <message>
        <source>%1, pair %2: %3, Table %4, %5</source>
        <extracomment>%3 names the section: &quot;Section B&quot;</extracomment>
        <translation>%1, Paar %2: %3, Tisch %4, %5</translation>
    </message>
    <message>
        <source>%1, pair %2: %3, Table %4, %5, from round %6</source>
        <translation>%1, Paar %2: %3, Tisch %4, %5, ab Runde %6</translation>
    </message>
    <message>
        <source>the starting places sheet does not fit the page, even in %1-point type: a word of it is wider than the page</source>
        <extracomment>A refusal, one clause after &quot;ostrana: &quot;: %1 the smallest size of type in points</extracomment>
        <translation>die Startplätze passen nicht auf die Seite, selbst in %1-Punkt-Schrift: ein Wort ist breiter als die Seite</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>is empty</source>
        <extracomment>What is wrong with a title, after &quot;--title &apos;&apos; &quot;</extracomment>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>has %1 characters: at most %2</source>
        <extracomment>What is wrong with a title or section letters, after the option and its value (&quot;--title TEXT &quot;): %1 the characters given, %2 the most there may be</extracomment>
        <translation>hat %1 Zeichen: höchstens %2</translation>
    </message>
    <message>
        <source>has a character the cards cannot print (%1)</source>
        <extracomment>After the option and its value (&quot;--title TEXT &quot;): %1 is the character</extracomment>
        <translation>hat ein Zeichen, das die Karten nicht drucken können (%1)</translation>
    </message>
    <message>
        <source>has a letter with no capital of its own (%1): section letters are printed as capitals</source>
        <extracomment>After &quot;--section TEXT &quot;: %1 is the letter</extracomment>
        <translation>hat einen Buchstaben ohne eigenen Großbuchstaben (%1): Sektionsbuchstaben werden groß gedruckt</translation>
    </message>
    <message>
        <source>is blank: give the section letters, or &apos;&apos; for none</source>
        <extracomment>After &quot;--section TEXT &quot;</extracomment>
        <translation>besteht nur aus Leerzeichen: geben Sie die Sektionsbuchstaben an, oder &apos;&apos; für keine</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>%1 Table</source>
        <extracomment>On a Howell card, over &quot;Howell Movement&quot;: %1 the tables, &quot;7&quot; or &quot;4½&quot;</extracomment>
        <translation>%1 Tische</translation>
    </message>
    <message>
        <source>Howell Movement</source>
        <translation>Howell-Movement</translation>
    </message>
    <message>
        <source>%1 Table Howell Movement</source>
        <extracomment>The title of the cards and guides: %1 the tables, &quot;7&quot;, &quot;4½&quot;, or for sections &quot;7, 8 and 9&quot;</extracomment>
        <translation>Howell-Movement mit %1 Tischen</translation>
    </message>
    <message>
        <source>%1 Table Mitchell Movement</source>
        <translation>Mitchell-Movement mit %1 Tischen</translation>
    </message>
    <message>
        <source>%1 Table One-Winner Mitchell Movement</source>
        <translation>Ein-Sieger-Mitchell mit %1 Tischen</translation>
    </message>
    <message>
        <source>%1 Table Hesitation Mitchell Movement</source>
        <translation>Hesitation-Mitchell mit %1 Tischen</translation>
    </message>
    <message numerus="yes">
        <source>Howell Movement in %n Sections</source>
        <extracomment>The title of a game of more than three sections: %n is the number of sections</extracomment>
        <translation>
            <numerusform>Howell-Movement in %n Sektion</numerusform>
            <numerusform>Howell-Movement in %n Sektionen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Mitchell Movement in %n Sections</source>
        <translation>
            <numerusform>Mitchell-Movement in %n Sektion</numerusform>
            <numerusform>Mitchell-Movement in %n Sektionen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>One-Winner Mitchell Movement in %n Sections</source>
        <translation>
            <numerusform>Ein-Sieger-Mitchell in %n Sektion</numerusform>
            <numerusform>Ein-Sieger-Mitchell in %n Sektionen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hesitation Mitchell Movement in %n Sections</source>
        <translation>
            <numerusform>Hesitation-Mitchell in %n Sektion</numerusform>
            <numerusform>Hesitation-Mitchell in %n Sektionen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>and</source>
        <extracomment>Before the last item of a list: &quot;1, 2 and 8&quot;</extracomment>
        <translation>und</translation>
    </message>
    <message>
        <source>once</source>
        <extracomment>A pair meets another, or plays a board, once</extracomment>
        <translation>einmal</translation>
    </message>
    <message>
        <source>twice</source>
        <translation>zweimal</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n-mal</numerusform>
            <numerusform>%n-mal</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ostrana::Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>ostrana::EveningChoice</name>
    <message>
        <source>every table</source>
        <translation>alle Tische</translation>
    </message>
    <message>
        <source>every pair</source>
        <translation>alle Paare</translation>
    </message>
    <message>
        <source>Pairs missing in some rounds: 7@1 comes late, 7@6- leaves after round 5, 7NS@2 names its line</source>
        <translation>Paare, die in einigen Runden fehlen: 7@1 kommt spät, 7@6- geht nach Runde 5, 7NS@2 nennt seine Linie</translation>
    </message>
    <message>
        <source>Pairs that take a sit-out place in some rounds: 7@2- from round 2 on</source>
        <translation>Paare, die in einigen Runden einen Aussetzplatz einnehmen: 7@2- ab Runde 2</translation>
    </message>
    <message>
        <source>The table cards Print Set prints: 3,5-7</source>
        <translation>Die Tischkarten, die „Satz drucken“ druckt: 3,5-7</translation>
    </message>
    <message>
        <source>The guide cards Print Guides prints: 7NS,2EW</source>
        <translation>Die Laufkarten, die „Laufkarten drucken“ druckt: 7NS,2EW</translation>
    </message>
    <message>
        <source>A&amp;bsent</source>
        <translation>&amp;Fehlend</translation>
    </message>
    <message>
        <source>&amp;Present</source>
        <translation>An&amp;wesend</translation>
    </message>
    <message>
        <source>Ca&amp;rds for Tables</source>
        <translation>Ka&amp;rten für Tische</translation>
    </message>
    <message>
        <source>&amp;Guides for Pairs</source>
        <translation>&amp;Laufkarten für Paare</translation>
    </message>
    <message>
        <source>absent %1</source>
        <extracomment>A refusal of the Absent field: %1 the refusal (&quot;7@9: round 9 is not in the movement&quot;)</extracomment>
        <translation>fehlend %1</translation>
    </message>
    <message>
        <source>present %1</source>
        <extracomment>A refusal of the Present field: %1 the refusal</extracomment>
        <translation>anwesend %1</translation>
    </message>
    <message>
        <source>cards for tables &quot;%2&quot;: %1</source>
        <extracomment>A refusal of the Cards for Tables field: %2 the list typed, %1 the refusal</extracomment>
        <translation>Karten für Tische „%2“: %1</translation>
    </message>
    <message>
        <source>guides for pairs &quot;%2&quot;: %1</source>
        <extracomment>A refusal of the Guides for Pairs field: %2 the list typed, %1 the refusal</extracomment>
        <translation>Laufkarten für Paare „%2“: %1</translation>
    </message>
    <message>
        <source>No card differs from the movement printed at %1: nothing printed</source>
        <extracomment>%1 is the time the movement was printed (&quot;20:15&quot;)</extracomment>
        <translation>Keine Karte weicht vom um %1 gedruckten Movement ab: nichts gedruckt</translation>
    </message>
</context>
<context>
    <name>ostrana::LibraryChoice</name>
    <message>
        <source>one</source>
        <translation>eine</translation>
    </message>
    <message>
        <source>A, B...</source>
        <translation>A, B...</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Relaistisch</translation>
    </message>
    <message>
        <source>last round</source>
        <translation>letzte Runde</translation>
    </message>
    <message>
        <source>&amp;Family</source>
        <translation>&amp;Art</translation>
    </message>
    <message>
        <source>&amp;Tables</source>
        <translation>&amp;Tische</translation>
    </message>
    <message>
        <source>&amp;Sections</source>
        <translation>&amp;Sektionen</translation>
    </message>
    <message>
        <source>&amp;Letters</source>
        <translation>&amp;Buchstaben</translation>
    </message>
    <message>
        <source>&amp;Even Tables</source>
        <translation>&amp;Gerade Tischzahl</translation>
    </message>
    <message>
        <source>&amp;Missing Pair</source>
        <translation>Fehlendes &amp;Paar</translation>
    </message>
    <message>
        <source>&amp;Arrow-Switch</source>
        <translation>A&amp;chsentausch</translation>
    </message>
    <message>
        <source>The arrow-switch rounds are round numbers such as 7,8, or auto: %1 is not a round</source>
        <extracomment>%1 is the item typed, in quotes</extracomment>
        <translation>Die Achsentausch-Runden sind Rundennummern wie 7,8, oder auto: %1 ist keine Runde</translation>
    </message>
    <message>
        <source>The sections are table counts such as 7,8: %1 is not one</source>
        <extracomment>%1 is the item typed, in quotes</extracomment>
        <translation>Die Sektionen sind Tischzahlen wie 7,8: %1 ist keine</translation>
    </message>
    <message>
        <source>A game has at most %1 sections, not %2</source>
        <translation>Ein Spiel hat höchstens %1 Sektionen, nicht %2</translation>
    </message>
    <message numerus="yes">
        <source>There is no %1 of %2 tables: the library has %3 to %4 tables, an odd number or a half table below one</source>
        <extracomment>%1 the movement&apos;s family (&quot;Mitchell&quot;), %2 the tables asked for (&quot;1&quot;, &quot;2½&quot;), counted by %n, %3 to %4 the tables the library has</extracomment>
        <translation>
            <numerusform>Es gibt keinen %1 mit %2 Tisch: die Bibliothek hat %3 bis %4 Tische, eine ungerade Zahl oder einen halben Tisch weniger</numerusform>
            <numerusform>Es gibt keinen %1 mit %2 Tischen: die Bibliothek hat %3 bis %4 Tische, eine ungerade Zahl oder einen halben Tisch weniger</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There is no %1 of %2 tables: the library has %3 to %4 tables</source>
        <translation>
            <numerusform>Es gibt keinen %1 mit %2 Tisch: die Bibliothek hat %3 bis %4 Tische</numerusform>
            <numerusform>Es gibt keinen %1 mit %2 Tischen: die Bibliothek hat %3 bis %4 Tische</numerusform>
        </translation>
    </message>
    <message>
        <source>A section&apos;s letters are at most %1 characters: %2 is longer</source>
        <extracomment>%1 the most characters, %2 the letters typed, in quotes</extracomment>
        <translation>Die Buchstaben einer Sektion haben höchstens %1 Zeichen: %2 ist länger</translation>
    </message>
    <message>
        <source>Give the letters of each of the %1 sections, or none: %2 gives %3</source>
        <extracomment>%1 the sections, %2 the letters typed, in quotes, %3 how many they are</extracomment>
        <translation>Geben Sie die Buchstaben jeder der %1 Sektionen an, oder keine: %2 gibt %3</translation>
    </message>
    <message>
        <source>of section %1</source>
        <extracomment>After a movement&apos;s name in a refusal (&quot;There is no round 9 to switch: the 7 Table Mitchell Movement of section 2 has 7 rounds&quot;): %1 the section&apos;s place in the game</extracomment>
        <translation>der Sektion %1</translation>
    </message>
    <message numerus="yes">
        <source>There is no round %1 to switch: the %2%3 has %n rounds</source>
        <extracomment>%1 the round typed, %2 the movement&apos;s name, %3 nothing or &quot; of section 2&quot;, %n the movement&apos;s rounds</extracomment>
        <translation>
            <numerusform>Es gibt keine Runde %1 für den Achsentausch: %2%3 hat %n Runde</numerusform>
            <numerusform>Es gibt keine Runde %1 für den Achsentausch: %2%3 hat %n Runden</numerusform>
        </translation>
    </message>
    <message>
        <source>N/S</source>
        <translation>N/S</translation>
    </message>
    <message>
        <source>E/W</source>
        <translation>O/W</translation>
    </message>
    <message>
        <source>The sections&apos; tables are given under Sections</source>
        <translation>Die Tische der Sektionen stehen unter „Sektionen“</translation>
    </message>
    <message>
        <source>Only a Mitchell of an even number of tables has a skip or a relay</source>
        <translation>Nur ein Mitchell mit gerader Tischzahl hat einen Hammelsprung oder einen Relaistisch</translation>
    </message>
    <message>
        <source>A hesitation Mitchell&apos;s half table lacks N/S pair 1</source>
        <translation>Dem halben Tisch eines Hesitation-Mitchells fehlt N/S-Paar 1</translation>
    </message>
    <message>
        <source>Only a half-table Mitchell lacks a pair</source>
        <translation>Nur einem Mitchell mit halbem Tisch fehlt ein Paar</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>The rounds in which N/S play the E/W hands: 7,8, or auto</source>
        <translation>Die Runden, in denen N/S die O/W-Karten spielt: 7,8, oder auto</translation>
    </message>
    <message>
        <source>A Howell has one winner already</source>
        <translation>Ein Howell hat schon einen Sieger</translation>
    </message>
</context>
<context>
    <name>ostrana::MainWindow</name>
    <message>
        <source>Printer Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Settings are not kept: neither HOME nor XDG_CONFIG_HOME names a folder for them</source>
        <translation>Einstellungen werden nicht gespeichert: weder HOME noch XDG_CONFIG_HOME nennt einen Ordner dafür</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a folder, a pipe or a device): choose another name for the PDF file</source>
        <extracomment>%1 is the file name typed in the print dialog</extracomment>
        <translation>%1 ist keine reguläre Datei (sondern ein Ordner, eine Pipe oder ein Gerät): wählen Sie einen anderen Namen für die PDF-Datei</translation>
    </message>
    <message>
        <source>Howell</source>
        <translation>Howell</translation>
    </message>
    <message>
        <source>Mitchell</source>
        <translation>Mitchell</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Movement</translation>
    </message>
    <message>
        <source>Set Up Printer</source>
        <translation>Drucker einrichten</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Preview Guides</source>
        <translation>Vorschau Laufkarten</translation>
    </message>
    <message>
        <source>Card Language</source>
        <translation>Kartensprache</translation>
    </message>
    <message>
        <source>The language the cards, the guides and the master sheet are printed in</source>
        <translation>Die Sprache, in der Tischkarten, Laufkarten und Übersicht gedruckt werden</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Howell Movement</source>
        <translation>Howell-Movement</translation>
    </message>
    <message>
        <source>Number of Tables</source>
        <translation>Anzahl Tische</translation>
    </message>
    <message>
        <source>Number of Rounds</source>
        <translation>Anzahl Runden</translation>
    </message>
    <message>
        <source>Boards Per Table</source>
        <translation>Boards pro Tisch</translation>
    </message>
    <message>
        <source>%1 Boards  %2 Table Cards</source>
        <extracomment>Under the Howell&apos;s numbers: the boards played and the cards printed</extracomment>
        <translation>%1 Boards  %2 Tischkarten</translation>
    </message>
    <message>
        <source>Print Set</source>
        <translation>Satz drucken</translation>
    </message>
    <message>
        <source>Print Guides</source>
        <translation>Laufkarten drucken</translation>
    </message>
    <message>
        <source>Mitchell Movement</source>
        <translation>Mitchell-Movement</translation>
    </message>
    <message>
        <source>Print 1 Card</source>
        <translation>1 Karte drucken</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sektion</translation>
    </message>
    <message numerus="yes">
        <source>%n Cards</source>
        <extracomment>The Mitchell&apos;s cards to print, one a table</extracomment>
        <translation>
            <numerusform>%n Karte</numerusform>
            <numerusform>%n Karten</numerusform>
        </translation>
    </message>
    <message>
        <source>Boards Per Round</source>
        <translation>Boards pro Runde</translation>
    </message>
    <message>
        <source>Even Tables</source>
        <extracomment>The choice, for an even number of tables, of a skip or a relay</extracomment>
        <translation>Gerade Tischzahl</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Relaistisch</translation>
    </message>
    <message>
        <source>Open Movement...</source>
        <translation>Movement öffnen...</translation>
    </message>
    <message>
        <source>Open Movement</source>
        <translation>Movement öffnen</translation>
    </message>
    <message>
        <source>Check of the movement file</source>
        <translation>Prüfung der Movement-Datei</translation>
    </message>
    <message>
        <source>Open a movement file (CSV), or drop one on the window: what its check finds, or why it cannot be printed, is shown here.</source>
        <translation>Öffnen Sie eine Movement-Datei (CSV) oder ziehen Sie eine auf das Fenster: was ihre Prüfung findet oder warum sie nicht gedruckt werden kann, steht hier.</translation>
    </message>
    <message>
        <source>Print Changes</source>
        <translation>Änderungen drucken</translation>
    </message>
    <message>
        <source>Printing the guides</source>
        <translation>Laufkarten werden gedruckt</translation>
    </message>
    <message>
        <source>Printing the cards</source>
        <translation>Karten werden gedruckt</translation>
    </message>
    <message>
        <source>Drawing the preview of the guides</source>
        <translation>Vorschau der Laufkarten wird gezeichnet</translation>
    </message>
    <message>
        <source>Drawing the preview of the cards</source>
        <translation>Vorschau der Karten wird gezeichnet</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n pages drawn…</source>
        <extracomment>%1 is what is drawn (&quot;Printing the guides&quot;), %n the pages drawn so far</extracomment>
        <translation>
            <numerusform>%1: %n Seite gezeichnet…</numerusform>
            <numerusform>%1: %n Seiten gezeichnet…</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>%1 says what printed where, %2 the time it printed (&quot;14:05&quot;)</extracomment>
        <translation>%1 um %2</translation>
    </message>
    <message>
        <source>  Ostrana Rev %1</source>
        <translation>  Ostrana Version %1</translation>
    </message>
    <message>
        <source>%1 Boards   %2 Table Cards</source>
        <translation>%1 Boards   %2 Tischkarten</translation>
    </message>
    <message>
        <source>Nothing has been printed from the Movement page yet: Print Changes prints the cards that differ from what it printed last</source>
        <translation>Von der Seite „Movement“ wurde noch nichts gedruckt: „Änderungen drucken“ druckt die Karten, die vom zuletzt Gedruckten abweichen</translation>
    </message>
    <message>
        <source>The movement chosen cannot be printed: %1</source>
        <extracomment>%1 says why the library makes no such movement</extracomment>
        <translation>Das gewählte Movement kann nicht gedruckt werden: %1</translation>
    </message>
    <message>
        <source>%1 is not a movement that can be printed: the Movement page says why</source>
        <extracomment>%1 is the movement file&apos;s name</extracomment>
        <translation>%1 ist kein Movement, das gedruckt werden kann: die Seite „Movement“ sagt, warum</translation>
    </message>
    <message>
        <source>The evening&apos;s changes cannot be made: the Movement page says why</source>
        <translation>Die Änderungen des Abends können nicht vorgenommen werden: die Seite „Movement“ sagt, warum</translation>
    </message>
    <message>
        <source>The movement chosen cannot be printed: the page says why</source>
        <translation>Das gewählte Movement kann nicht gedruckt werden: die Seite sagt, warum</translation>
    </message>
    <message>
        <source>The file is not a movement that can be printed</source>
        <translation>Die Datei ist kein Movement, das gedruckt werden kann</translation>
    </message>
    <message>
        <source>The evening&apos;s changes cannot be made: the page says why</source>
        <translation>Die Änderungen des Abends können nicht vorgenommen werden: die Seite sagt, warum</translation>
    </message>
    <message>
        <source>The cards that differ from the movement printed at %1, with a new master sheet</source>
        <extracomment>%1 is the time the movement printed (&quot;14:05&quot;)</extracomment>
        <translation>Die Karten, die vom um %1 gedruckten Movement abweichen, mit neuer Übersicht</translation>
    </message>
    <message>
        <source>Print a set or the guides first: this prints the cards that differ from them</source>
        <translation>Drucken Sie zuerst einen Satz oder die Laufkarten: dies druckt die Karten, die davon abweichen</translation>
    </message>
    <message>
        <source>Movement file: %1</source>
        <translation>Movement-Datei: %1</translation>
    </message>
    <message>
        <source>No movement: the choice is not one</source>
        <translation>Kein Movement: die Auswahl ist keines</translation>
    </message>
    <message>
        <source>Movement: %1</source>
        <translation>Movement: %1</translation>
    </message>
    <message>
        <source>Movement files (*.csv);;All files (*)</source>
        <translation>Movement-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>&amp;Large Print</source>
        <translation>Groß&amp;druck</translation>
    </message>
    <message>
        <source>The guide cards and the starting places sheet in type at least 30% larger, a card to half a page</source>
        <translation>Die Laufkarten und die Liste der Startplätze in mindestens 30 % größerer Schrift, eine Karte je halbe Seite</translation>
    </message>
    <message>
        <source>%1 gives no names for the movement: the Movement page says why, or Clear Names prints the guides without names</source>
        <extracomment>%1 is the names file&apos;s name</extracomment>
        <translation>%1 enthält keine Namen für das Movement: die Seite „Movement“ sagt, warum, oder „Namen löschen“ druckt die Laufkarten ohne Namen</translation>
    </message>
    <message>
        <source>The names file gives no names for the movement: the page says why, or Clear Names</source>
        <translation>Die Namensdatei enthält keine Namen für das Movement: die Seite sagt, warum, oder „Namen löschen“</translation>
    </message>
    <message>
        <source>Open Names</source>
        <translation>Namen öffnen</translation>
    </message>
    <message>
        <source>Names files (*.csv);;All files (*)</source>
        <translation>Namensdateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>the printers cannot be reached: the program has none.</source>
        <translation>die Drucker sind nicht erreichbar: das Programm hat keine.</translation>
    </message>
    <message>
        <source>the printers cannot be reached.</source>
        <translation>die Drucker sind nicht erreichbar.</translation>
    </message>
</context>
<context>
    <name>ostrana::NamesChoice</name>
    <message>
        <source>%1: there is no movement whose pairs it names</source>
        <extracomment>%1 is the names file&apos;s name</extracomment>
        <translation>%1: es gibt kein Movement, dessen Paare sie nennt</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>Pair %1: %2</source>
        <translation>Paar %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n pairs named</source>
        <extracomment>%1 is the names file&apos;s name, %n the pairs it names</extracomment>
        <translation>
            <numerusform>%1: %n Paar mit Namen</numerusform>
            <numerusform>%1: %n Paare mit Namen</numerusform>
        </translation>
    </message>
    <message>
        <source>Open &amp;Names...</source>
        <translation>&amp;Namen öffnen...</translation>
    </message>
    <message>
        <source>Open Names</source>
        <translation>Namen öffnen</translation>
    </message>
    <message>
        <source>The players&apos; names of the pairs (CSV: pair and names, or player1 and player2): the guide cards carry them, and a starting places sheet follows the guides</source>
        <translation>Die Spielernamen der Paare (CSV: pair und names, oder player1 und player2): sie stehen auf den Laufkarten, und nach den Laufkarten folgt eine Liste der Startplätze</translation>
    </message>
    <message>
        <source>Clear Names</source>
        <translation>Namen löschen</translation>
    </message>
    <message>
        <source>The guides print pair numbers alone</source>
        <translation>Die Laufkarten zeigen nur die Paarnummern</translation>
    </message>
    <message>
        <source>Players&apos; names</source>
        <translation>Spielernamen</translation>
    </message>
    <message>
        <source>Open a names file for the players&apos; names on the guides.</source>
        <translation>Öffnen Sie eine Namensdatei für die Spielernamen auf den Laufkarten.</translation>
    </message>
</context>
<context>
    <name>ostrana::SpinEdit</name>
    <message>
        <source>Increase</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Verringern</translation>
    </message>
</context>
</TS>
