<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>Card</name>
    <message>
        <source>Table</source>
        <extracomment>In each corner of a table card, above or below the table number. Short: it is set in large type in the corner</extracomment>
        <translation>Bord</translation>
    </message>
    <message>
        <source>SOUTH</source>
        <extracomment>A seat name on a table card, in large capitals along the edge where that player sits</extracomment>
        <translation>SYD</translation>
    </message>
    <message>
        <source>EAST</source>
        <translation>ØST</translation>
    </message>
    <message>
        <source>NORTH</source>
        <translation>NORD</translation>
    </message>
    <message>
        <source>WEST</source>
        <translation>VEST</translation>
    </message>
    <message>
        <source>Round</source>
        <extracomment>A column head of the table&apos;s schedule: the round&apos;s number</extracomment>
        <translation>Runde</translation>
    </message>
    <message>
        <source>N/S</source>
        <extracomment>The North-South pair: a column head, and the seat in a move (&quot;Go Next to Table 5 N/S&quot;). Keep it short</extracomment>
        <translation>N-S</translation>
    </message>
    <message>
        <source>E/W</source>
        <extracomment>The East-West pair: a column head, and the seat in a move (&quot;Go Next to Table 5 E/W&quot;). Keep it short</extracomment>
        <translation>Ø-V</translation>
    </message>
    <message>
        <source>Boards</source>
        <extracomment>A column head: the boards played in the round</extracomment>
        <translation>Spil</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Over the columns that say where the pairs and the boards go for the next round</extracomment>
        <translation>Næste</translation>
    </message>
    <message>
        <source>%1 Relay</source>
        <extracomment>A Howell round&apos;s boards in the schedule when another table plays them too: %1 is the boards, &quot;1-2&quot;</extracomment>
        <translation>%1 relæ</translation>
    </message>
    <message>
        <source>Printed using Ostrana Rev %1</source>
        <extracomment>Under the title of a Howell card: %1 is the version, &quot;1.4.0&quot;</extracomment>
        <translation>Udskrevet med Ostrana version %1</translation>
    </message>
    <message>
        <source>Section %1</source>
        <extracomment>Under the title of a card or guide of a game of sections: %1 is the section&apos;s letters, &quot;B&quot;</extracomment>
        <translation>Række %1</translation>
    </message>
    <message>
        <source>Section</source>
        <extracomment>Over a Mitchell card&apos;s section letters, in large type</extracomment>
        <translation>Række</translation>
    </message>
    <message>
        <source>Stay</source>
        <extracomment>Where a pair goes next, in a round&apos;s row: it stays at its seat</extracomment>
        <translation>Bliv</translation>
    </message>
    <message>
        <source>Stay, sit %1</source>
        <extracomment>In a round&apos;s row: the pair stays at the table and turns round to the other seat, %1 &quot;N/S&quot; or &quot;E/W&quot;</extracomment>
        <translation>Bliv, sid %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>In a round&apos;s row: where the pair goes next, %1 the table, %2 the seat &quot;N/S&quot; or &quot;E/W&quot;: &quot;5 E/W&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Sit out</source>
        <extracomment>The pair sits out the next round (a round&apos;s row; the boards column of a round the table has one pair)</extracomment>
        <translation>Sid over</translation>
    </message>
    <message>
        <source>Stay, sit out</source>
        <extracomment>In a round&apos;s row: the pair sits out the next round where it is</extracomment>
        <translation>Bliv, sid over</translation>
    </message>
    <message>
        <source>Sit out at %1 %2</source>
        <extracomment>In a round&apos;s row: the pair sits out the next round at %1 the table, %2 the seat: &quot;Sit out at 1 E/W&quot;</extracomment>
        <translation>Sid over ved %1 %2</translation>
    </message>
    <message>
        <source>Remain Stationary</source>
        <extracomment>On the seat sides, in small type along the edge: the pair stays at this table all the game</extracomment>
        <translation>Sidder fast</translation>
    </message>
    <message>
        <source>Remain Here - Switch Seats as Indicated</source>
        <extracomment>On the seat sides of a stationary pair whose schedule turns it round in some rounds</extracomment>
        <translation>Bliv her - skift plads som angivet</translation>
    </message>
    <message>
        <source>Go Next to Table %1</source>
        <extracomment>On the seat sides: after every round the pair goes to table %1, seated as its schedule says</extracomment>
        <translation>Gå videre til bord %1</translation>
    </message>
    <message>
        <source>Go Next to Table %1 %2</source>
        <extracomment>On the seat sides: after every round the pair goes to table %1, seat %2 &quot;N/S&quot; or &quot;E/W&quot;</extracomment>
        <translation>Gå videre til bord %1 %2</translation>
    </message>
    <message>
        <source>Remain Here and Sit %1</source>
        <extracomment>On the seat sides: the pair stays and turns round to seat %1, &quot;N/S&quot; or &quot;E/W&quot;</extracomment>
        <translation>Bliv her og sid %1</translation>
    </message>
    <message>
        <source>Sit Out the Next Round</source>
        <extracomment>On the seat sides: the pair sits out the round after each one</extracomment>
        <translation>Sid over i næste runde</translation>
    </message>
    <message>
        <source>Remain Here and Sit Out</source>
        <extracomment>On the seat sides: the pair sits out the next round at this table</extracomment>
        <translation>Bliv her og sid over</translation>
    </message>
    <message>
        <source>Sit Out Next at Table %1 %2</source>
        <extracomment>On the seat sides: the pair sits out the next round at table %1, seat %2 &quot;N/S&quot; or &quot;E/W&quot;</extracomment>
        <translation>Sid derefter over ved bord %1 %2</translation>
    </message>
    <message>
        <source>Next Table: See Each Round</source>
        <extracomment>On the seat sides when the pair&apos;s move changes from round to round: each round&apos;s row gives it</extracomment>
        <translation>Næste bord: se hver runde</translation>
    </message>
    <message>
        <source>Boards stay</source>
        <extracomment>Where the table&apos;s boards go next, in a round&apos;s row: they stay at the table</extracomment>
        <translation>Spil bliver</translation>
    </message>
    <message>
        <source>Stand</source>
        <extracomment>In a round&apos;s row: the boards go to the stand (the boards no table plays in the round)</extracomment>
        <translation>Hvilebord</translation>
    </message>
    <message>
        <source>%1 stay</source>
        <extracomment>In a round&apos;s row, for boards that go more than one way: %1 the boards, &quot;1-2&quot;, stay at the table</extracomment>
        <translation>%1 bliver</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>In a round&apos;s row: %1 the boards, &quot;5-6&quot;, go to %2 the tables, &quot;7&quot; or &quot;1 and 8&quot;
----------
On the master sheet: %1 the boards, &quot;5-6&quot;, go to %2 the tables, &quot;7&quot;</extracomment>
        <translation>%1 til %2</translation>
    </message>
    <message>
        <source>%1 to the stand</source>
        <extracomment>In a round&apos;s row: %1 the boards, &quot;17-18&quot;, go to the stand</extracomment>
        <translation>%1 til hvilebordet</translation>
    </message>
    <message>
        <source>stay</source>
        <extracomment>On the master sheet under a table&apos;s boards, as short as a cell needs: the boards stay</extracomment>
        <translation>bliver</translation>
    </message>
    <message>
        <source>to stand</source>
        <extracomment>On the master sheet: the boards go to the stand</extracomment>
        <translation>til hvilebord</translation>
    </message>
    <message>
        <source>to %1</source>
        <extracomment>On the master sheet: the boards go to %1 the tables, &quot;7&quot; or &quot;1 and 8&quot;</extracomment>
        <translation>til %1</translation>
    </message>
    <message>
        <source>%1 to stand</source>
        <extracomment>On the master sheet: %1 the boards, &quot;5-6&quot;, go to the stand</extracomment>
        <translation>%1 til hvilebord</translation>
    </message>
    <message>
        <source>The boards stay at this table.</source>
        <extracomment>In a card&apos;s centre, where the boards go after every round</extracomment>
        <translation>Spillene bliver ved dette bord.</translation>
    </message>
    <message>
        <source>After each round the boards go to the stand.</source>
        <translation>Efter hver runde går spillene til hvilebordet.</translation>
    </message>
    <message>
        <source>After each round the boards go to Table %1.</source>
        <extracomment>In a card&apos;s centre: %1 is the table</extracomment>
        <translation>Efter hver runde går spillene til bord %1.</translation>
    </message>
    <message>
        <source>After each round the boards go to Tables %1, which share them.</source>
        <extracomment>In a card&apos;s centre: %1 lists the tables, &quot;6 and 7&quot;</extracomment>
        <translation>Efter hver runde går spillene til borde %1, som deler dem.</translation>
    </message>
    <message>
        <source>Shared with table %1</source>
        <extracomment>Under a round&apos;s row: the round&apos;s boards are played at %1 the other table too</extracomment>
        <translation>Deles med bord %1</translation>
    </message>
    <message>
        <source>Shared with tables %1</source>
        <extracomment>Under a round&apos;s row: %1 lists the other tables, &quot;5 and 6&quot;</extracomment>
        <translation>Deles med borde %1</translation>
    </message>
    <message>
        <source>%1 shared with table %2</source>
        <extracomment>Under a round&apos;s row: %1 the boards, &quot;5-6&quot;, are played at %2 the other table too</extracomment>
        <translation>%1 deles med bord %2</translation>
    </message>
    <message>
        <source>%1 shared with tables %2</source>
        <translation>%1 deles med borde %2</translation>
    </message>
    <message>
        <source>Every round the boards are shared with Table %1.</source>
        <extracomment>In a card&apos;s centre: %1 is the other table</extracomment>
        <translation>Hver runde deles spillene med bord %1.</translation>
    </message>
    <message>
        <source>Every round the boards are shared with Tables %1.</source>
        <extracomment>In a card&apos;s centre: %1 lists the other tables, &quot;5 and 6&quot;</extracomment>
        <translation>Hver runde deles spillene med borde %1.</translation>
    </message>
    <message>
        <source>From the stand</source>
        <extracomment>Under a round&apos;s row: the round&apos;s boards come from the stand</extracomment>
        <translation>Fra hvilebordet</translation>
    </message>
    <message>
        <source>%1 from the stand</source>
        <extracomment>Under a round&apos;s row: %1 the boards, &quot;5-6&quot;, come from the stand</extracomment>
        <translation>%1 fra hvilebordet</translation>
    </message>
    <message>
        <source>From round 2 on, the boards come from the stand.</source>
        <translation>Fra runde 2 kommer spillene fra hvilebordet.</translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are not played.</source>
        <extracomment>Under a round&apos;s row where nobody plays: %1 the boards, &quot;9-12&quot;, counted by %n</extracomment>
        <translation>
            <numerusform>Spil %1 spilles ikke.</numerusform>
            <numerusform>Spil %1 spilles ikke.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are not played: they stay here.</source>
        <translation>
            <numerusform>Spil %1 spilles ikke: det bliver her.</numerusform>
            <numerusform>Spil %1 spilles ikke: de bliver her.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are not played: put them on the stand.</source>
        <translation>
            <numerusform>Spil %1 spilles ikke: læg det på hvilebordet.</numerusform>
            <numerusform>Spil %1 spilles ikke: læg dem på hvilebordet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are not played: pass them to Table %2.</source>
        <extracomment>%1 the boards, &quot;9-12&quot;, counted by %n; %2 is the table they go to</extracomment>
        <translation>
            <numerusform>Spil %1 spilles ikke: giv det videre til bord %2.</numerusform>
            <numerusform>Spil %1 spilles ikke: giv dem videre til bord %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are not played: pass them to Tables %2.</source>
        <extracomment>%1 the boards, &quot;9-12&quot;, counted by %n; %2 lists the tables they go to, &quot;2 and 3&quot;</extracomment>
        <translation>
            <numerusform>Spil %1 spilles ikke: giv det videre til borde %2.</numerusform>
            <numerusform>Spil %1 spilles ikke: giv dem videre til borde %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are not played: %2.</source>
        <extracomment>%1 the boards, &quot;9-12&quot;, counted by %n; %2 where each part goes, &quot;9-10 to 7; 11-12 stay&quot;</extracomment>
        <translation>
            <numerusform>Spil %1 spilles ikke: %2.</numerusform>
            <numerusform>Spil %1 spilles ikke: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are played at Table %2.</source>
        <extracomment>Under a round&apos;s row where nobody plays: %1 the boards, counted by %n, are played at table %2</extracomment>
        <translation>
            <numerusform>Spil %1 spilles ved bord %2.</numerusform>
            <numerusform>Spil %1 spilles ved bord %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are played at Tables %2.</source>
        <extracomment>%1 the boards, counted by %n; %2 lists the tables, &quot;1 and 2&quot;</extracomment>
        <translation>
            <numerusform>Spil %1 spilles ved borde %2.</numerusform>
            <numerusform>Spil %1 spilles ved borde %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Arrow-switch: N/S play the E/W hands</source>
        <extracomment>Under a round&apos;s row: in this round the N/S pair plays the E/W cards</extracomment>
        <translation>Pileskift: N-S spiller Ø-V&apos;s kort</translation>
    </message>
    <message>
        <source>Skip: %1 pairs skip a table</source>
        <extracomment>Under a round&apos;s row: after it the pairs of %1, &quot;N/S&quot; or &quot;E/W&quot;, go one table further</extracomment>
        <translation>Spring: %1-parrene springer et bord over</translation>
    </message>
    <message>
        <source>The moves of table %1 are not the same after every round, as a Howell card tells them</source>
        <extracomment>A refusal: %1 is the table; the movement is not a Howell whose moves a card tells once</extracomment>
        <translation>Skiftene ved bord %1 er ikke ens efter hver runde, som et Howell-kort viser dem</translation>
    </message>
    <message>
        <source>The movement has no sections</source>
        <translation>Flytteplanen har ingen rækker</translation>
    </message>
    <message>
        <source>Section %1 of the movement has no tables</source>
        <extracomment>A refusal: %1 is the section&apos;s letters</extracomment>
        <translation>Række %1 i flytteplanen har ingen borde</translation>
    </message>
    <message>
        <source>Section text &quot;%1&quot; is longer than %2 characters</source>
        <extracomment>A refusal: %1 the letters given, %2 the most letters a section may have</extracomment>
        <translation>Rækketeksten &quot;%1&quot; er længere end %2 tegn</translation>
    </message>
    <message>
        <source>the table card of table %1 does not fit the page, even in %2-point type: its rounds are wider than the page</source>
        <extracomment>A refusal, one clause after &quot;ostrana: &quot;: %1 the table, %2 the smallest size of type in points</extracomment>
        <translation>bordkortet til bord %1 passer ikke på siden, selv med %2 punkts skrift: dets runder er bredere end siden</translation>
    </message>
    <message>
        <source>the table card of table %1, %3 does not fit the page, even in %2-point type: its rounds are wider than the page</source>
        <extracomment>The same in a game of sections: %3 is &quot;Section B&quot;</extracomment>
        <translation>bordkortet til bord %1, %3 passer ikke på siden, selv med %2 punkts skrift: dets runder er bredere end siden</translation>
    </message>
    <message>
        <source>the table card of table %1 does not fit the page, even in %2-point type: its rounds are taller than the page</source>
        <translation>bordkortet til bord %1 passer ikke på siden, selv med %2 punkts skrift: dets runder er højere end siden</translation>
    </message>
    <message>
        <source>the table card of table %1, %3 does not fit the page, even in %2-point type: its rounds are taller than the page</source>
        <translation>bordkortet til bord %1, %3 passer ikke på siden, selv med %2 punkts skrift: dets runder er højere end siden</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <extracomment>A failure: the printer chosen (a print queue, a PDF file, a preview) cannot take the job</extracomment>
        <translation>Den valgte printer er ikke gyldig</translation>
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
        <translation>%1 til %2</translation>
    </message>
    <message>
        <source>1 alone</source>
        <extracomment>The only round, table or pair of a section, after &quot;whose rounds are&quot;</extracomment>
        <translation>kun 1</translation>
    </message>
    <message>
        <source>the movement</source>
        <extracomment>Where a round, table or pair is not, in a movement of one section</extracomment>
        <translation>flytteplanen</translation>
    </message>
    <message>
        <source>section %1</source>
        <extracomment>Where a round, table or pair is not, in a movement of several sections: %1 its name</extracomment>
        <translation>række %1</translation>
    </message>
    <message>
        <source>pair %1</source>
        <extracomment>In the middle of a sentence: %1 a pair as the director writes it (&quot;7&quot;, &quot;7NS&quot;)</extracomment>
        <translation>par %1</translation>
    </message>
    <message>
        <source>table %1</source>
        <extracomment>In the middle of a sentence: %1 a table</extracomment>
        <translation>bord %1</translation>
    </message>
    <message>
        <source>tables %1</source>
        <extracomment>In the middle of a sentence: %1 tables as the director wrote them (&quot;3-5&quot;)</extracomment>
        <translation>borde %1</translation>
    </message>
    <message>
        <source>the movement has no sections</source>
        <translation>flytteplanen har ingen rækker</translation>
    </message>
    <message>
        <source>section %1 is not in the movement: its sections are %2</source>
        <extracomment>%1 a section&apos;s name, %2 the sections listed (&quot;A and B&quot;)</extracomment>
        <translation>række %1 er ikke i flytteplanen: dens rækker er %2</translation>
    </message>
    <message>
        <source>%1 is in no section of the movement</source>
        <extracomment>%1 &quot;pair 7&quot;, &quot;table 9&quot; or &quot;tables 3-5&quot;</extracomment>
        <translation>%1 er ikke i nogen række i flytteplanen</translation>
    </message>
    <message>
        <source>%1 is in sections %2: name its section, as %3</source>
        <extracomment>%1 &quot;pair 7&quot;, &quot;table 9&quot; or &quot;tables 3-5&quot;, %2 the sections listed (&quot;A and B&quot;), %3 how to write it (&quot;A:7&quot;)</extracomment>
        <translation>%1 er i rækkerne %2: angiv rækken, som %3</translation>
    </message>
    <message>
        <source>pair %1 is in a two-winner section: name its line, as %2 or %3</source>
        <extracomment>%2 and %3 as the director writes them (&quot;7NS&quot;, &quot;7EW&quot;)</extracomment>
        <translation>par %1 er i en række med to vindere: angiv retningen, som %2 eller %3</translation>
    </message>
    <message>
        <source>pair %1 names a line, but section %2 has one winner: name the pair as %3</source>
        <extracomment>%1 as written (&quot;7NS&quot;), %2 a section&apos;s name, %3 the pair&apos;s number</extracomment>
        <translation>par %1 angiver en retning, men række %2 har én vinder: skriv parret som %3</translation>
    </message>
    <message>
        <source>pair %1 is not in %2</source>
        <extracomment>%2 &quot;the movement&quot; or &quot;section B&quot;</extracomment>
        <translation>par %1 er ikke i %2</translation>
    </message>
    <message>
        <source>pair %1 is not in %2, whose pairs are %3</source>
        <extracomment>%2 &quot;the movement&quot; or &quot;section B&quot;, %3 its pairs (&quot;1 to 8&quot;, &quot;1, 3 and 5&quot;)</extracomment>
        <translation>par %1 er ikke i %2, hvis par er %3</translation>
    </message>
    <message>
        <source>pair %1 is not in %2, and the pair its half table misses would be %3</source>
        <extracomment>%2 &quot;the movement&quot; or &quot;section B&quot;, %3 a pair (&quot;8&quot;)</extracomment>
        <translation>par %1 er ikke i %2, og parret, som dets halve bord mangler, ville være %3</translation>
    </message>
    <message>
        <source>pair %1 has no place in round %2: no %3 seat is free there</source>
        <extracomment>%3 the pair&apos;s line, &quot;N/S&quot; or &quot;E/W&quot;</extracomment>
        <translation>par %1 har ingen plads i runde %2: ingen %3-plads er ledig der</translation>
    </message>
    <message>
        <source>pair %1 has no place in round %2: no pair sits out there</source>
        <translation>par %1 har ingen plads i runde %2: intet par sidder over der</translation>
    </message>
    <message>
        <source>pair %1 has places at tables %2 in round %3 and takes only one: give it the rounds where one pair waits</source>
        <extracomment>%2 the tables listed (&quot;2 and 5&quot;)</extracomment>
        <translation>par %1 har pladser ved borde %2 i runde %3 og tager kun én: giv det de runder, hvor ét par venter</translation>
    </message>
    <message>
        <source>pair %1 would play against itself at table %2 in round %3</source>
        <translation>par %1 ville spille mod sig selv ved bord %2 i runde %3</translation>
    </message>
    <message>
        <source>pair %1 is already at table %2 in round %3</source>
        <translation>par %1 er allerede ved bord %2 i runde %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a pair and its rounds: write PAIR@ROUNDS, as 7@1, 7@6- or 7@1-2 (7NS@1 for a pair of a two-winner section)</source>
        <extracomment>%1 what the director wrote; PAIR@ROUNDS and the examples are typed as they are (NS, EW)</extracomment>
        <translation>&quot;%1&quot; er ikke et par og dets runder: skriv PAIR@ROUNDS, som 7@1, 7@6- eller 7@1-2 (7NS@1 for et par i en række med to vindere)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: rounds start at 1</source>
        <extracomment>%1 what the director wrote (&quot;7@0&quot;)</extracomment>
        <translation>&quot;%1&quot;: runder begynder ved 1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the rounds run backwards: give the first round first</source>
        <extracomment>%1 what the director wrote (&quot;7@5-2&quot;)</extracomment>
        <translation>&quot;%1&quot;: runderne går baglæns: angiv den første runde først</translation>
    </message>
    <message>
        <source>%1 is in no section of the movement: name the section it joins, as %2</source>
        <extracomment>%1 &quot;pair 8&quot;, %2 how to write it (&quot;A:8@3&quot;)</extracomment>
        <translation>%1 er ikke i nogen række i flytteplanen: angiv rækken, det kommer ind i, som %2</translation>
    </message>
    <message>
        <source>round %1 is not in %2, whose rounds are %3</source>
        <extracomment>%2 &quot;the movement&quot; or &quot;section B&quot;, %3 its rounds (&quot;1 to 7&quot;, &quot;1 and 2&quot;, &quot;1 alone&quot;)</extracomment>
        <translation>runde %1 er ikke i %2, hvis runder er %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a pair or pairs: write 7, 3-5 or, in a two-winner section, 7NS or 3-5EW</source>
        <extracomment>%1 what the director wrote; the examples are typed as they are (NS, EW)</extracomment>
        <translation>&quot;%1&quot; er ikke et eller flere par: skriv 7, 3-5 eller, i en række med to vindere, 7NS eller 3-5EW</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a table or tables: write 4 or 3-5</source>
        <extracomment>%1 what the director wrote</extracomment>
        <translation>&quot;%1&quot; er ikke et eller flere borde: skriv 4 eller 3-5</translation>
    </message>
    <message>
        <source>table %1 is not in %2, whose tables are %3</source>
        <extracomment>%2 &quot;the movement&quot; or &quot;section B&quot;, %3 its tables (&quot;1 to 7&quot;, &quot;1 and 2&quot;, &quot;1 alone&quot;)</extracomment>
        <translation>bord %1 er ikke i %2, hvis borde er %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--check and --language cannot be used together: --check prints the findings alone</source>
        <translation>--check og --language kan ikke bruges sammen: --check udskriver kun fundene</translation>
    </message>
    <message>
        <source>--movement and --language cannot be used together: --movement writes the movement file and prints nothing</source>
        <translation>--movement og --language kan ikke bruges sammen: --movement skriver filen med flytteplanen og udskriver intet</translation>
    </message>
    <message>
        <source>unknown language %1: use one of %2</source>
        <extracomment>%1 is the code given, %2 the codes Ostrana has: &quot;en, nl, de, ...&quot;</extracomment>
        <translation>ukendt sprog %1: brug et af %2</translation>
    </message>
    <message>
        <source>%1 to %2, or a half table %3 to %4 (or %5.5)</source>
        <extracomment>The numbers of tables a command takes: %1 to %2 whole tables, %3 to %4 half tables (&quot;2½&quot;), %5.5 the first half table written with a point</extracomment>
        <translation>%1 til %2, eller et halvt bord %3 til %4 (eller %5.5)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The end of the list of papers: %1 those before the last (&quot;A4, Letter&quot;), %2 the last</extracomment>
        <translation>%1 eller %2</translation>
    </message>
    <message>
        <source>--guides and --movement cannot be used together: choose one</source>
        <translation>--guides og --movement kan ikke bruges sammen: vælg én</translation>
    </message>
    <message>
        <source>--movement and %1 cannot be used together: --movement writes the movement file and prints nothing</source>
        <extracomment>%1 is an option (&quot;--pdf&quot;)</extracomment>
        <translation>--movement og %1 kan ikke bruges sammen: --movement skriver filen med flytteplanen og udskriver intet</translation>
    </message>
    <message>
        <source>--movement needs a file name, or - for standard output</source>
        <translation>--movement kræver et filnavn, eller - for standardoutput</translation>
    </message>
    <message>
        <source>--guides and --single cannot be used together: the guides are of the whole movement</source>
        <translation>--guides og --single kan ikke bruges sammen: guiderne gælder hele flytteplanen</translation>
    </message>
    <message>
        <source>%1 written to %2</source>
        <extracomment>%1 what the movement file holds (&quot;7 rounds of the movement for 4½ tables&quot;), %2 its path</extracomment>
        <translation>%1 skrevet til %2</translation>
    </message>
    <message>
        <source>standard output is closed</source>
        <translation>standardoutput er lukket</translation>
    </message>
    <message>
        <source>PDF</source>
        <extracomment>What a file holds, in &quot;give the PDF a file name&quot;</extracomment>
        <translation>PDF-filen</translation>
    </message>
    <message>
        <source>the PDF</source>
        <extracomment>What is written, in &quot;cannot write the PDF to standard output: ...&quot;</extracomment>
        <translation>PDF-filen</translation>
    </message>
    <message>
        <source>movement file</source>
        <extracomment>What a file holds, in &quot;give the movement file a file name&quot;</extracomment>
        <translation>filen med flytteplanen</translation>
    </message>
    <message>
        <source>the movement</source>
        <extracomment>What is written, in &quot;cannot write the movement to standard output: ...&quot;</extracomment>
        <translation>flytteplanen</translation>
    </message>
    <message>
        <source>cannot write %1 to standard output: %2</source>
        <extracomment>%1 what was to be written (&quot;the PDF&quot;), %2 why it was not (&quot;Broken pipe&quot;)</extracomment>
        <translation>kan ikke skrive %1 til standardoutput: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 the file&apos;s path, %2 why it was not written (&quot;the file is read-only&quot;)</extracomment>
        <translation>kan ikke skrive %1: %2</translation>
    </message>
    <message>
        <source>there are no printers</source>
        <translation>der er ingen printere</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <extracomment>A line of --list-printers: %1 is the default printer&apos;s name</extracomment>
        <translation>%1 (standard)</translation>
    </message>
    <message>
        <source>%1: %2 tables, %3 pairs, %4 rounds of %5 boards, one winner. %6.</source>
        <extracomment>A line of &quot;ostrana movements&quot;: %1 the movement&apos;s name, %2 tables, %3 pairs, %4 rounds, %5 boards a round, %6 the movement&apos;s description</extracomment>
        <translation>%1: %2 borde, %3 par, %4 runder à %5 spil, én vinder. %6.</translation>
    </message>
    <message>
        <source>%1: %2 tables, %3 pairs, %4 rounds of %5 boards, two winners. %6.</source>
        <translation>%1: %2 borde, %3 par, %4 runder à %5 spil, to vindere. %6.</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <extracomment>%1 says which font stands in for which</extracomment>
        <translation>advarsel: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n rounds of the movement for %1 tables</source>
        <extracomment>What a movement file written holds: %n its rounds, %1 the tables (&quot;4½&quot;, &quot;7 and 8&quot;)</extracomment>
        <translation>
            <numerusform>%n runde af flytteplanen for %1 borde</numerusform>
            <numerusform>%n runder af flytteplanen for %1 borde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rounds of the Mitchell movement for %1 tables</source>
        <translation>
            <numerusform>%n runde af Mitchell-flytteplanen for %1 borde</numerusform>
            <numerusform>%n runder af Mitchell-flytteplanen for %1 borde</numerusform>
        </translation>
    </message>
    <message>
        <source>No card differs from %1: nothing printed</source>
        <extracomment>%1 is the movement file as first printed</extracomment>
        <translation>Intet kort afviger fra %1: intet udskrevet</translation>
    </message>
    <message>
        <source>The movement of %1</source>
        <extracomment>What a movement file written holds: %1 the file it was read from</extracomment>
        <translation>Flytteplanen fra %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The end of a list: %1 the items before the last, %2 the last (&quot;howell and mitchell&quot;)</extracomment>
        <translation>%1 og %2</translation>
    </message>
    <message>
        <source>unknown option %1 (see ostrana --help)</source>
        <extracomment>%1 is the option as written (&quot;--colour&quot;)</extracomment>
        <translation>ukendt tilvalg %1 (se ostrana --help)</translation>
    </message>
    <message>
        <source>%1 (see ostrana --help)</source>
        <extracomment>%1 is Qt&apos;s own words for an option given without its value, or with one it takes none</extracomment>
        <translation>%1 (se ostrana --help)</translation>
    </message>
    <message>
        <source>%1 to %2%3</source>
        <extracomment>The numbers an option takes: %1 the least, %2 the most, %3 nothing or what they are for (&quot; for 4½ tables&quot;)</extracomment>
        <translation>%1 til %2%3</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number: use %3</source>
        <extracomment>%1 the option (&quot;--rounds&quot;), %2 the value given, %3 the numbers it takes (&quot;1 to 7&quot;)</extracomment>
        <translation>%1 %2 er ikke et helt tal: brug %3</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3</source>
        <translation>%1 %2 er uden for %3</translation>
    </message>
    <message>
        <source>for %1 tables</source>
        <extracomment>What the numbers an option takes are for, after &quot;1 to 7&quot;: %1 the tables (&quot;4½&quot;, &quot;7 and 8&quot;)</extracomment>
        <translation>for %1 borde</translation>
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
            <numerusform>--section %1 giver %n navn til %2 rækker: giv ét til hver, adskilt af kommaer</numerusform>
            <numerusform>--section %1 giver %n navne til %2 rækker: giv ét til hver, adskilt af kommaer</numerusform>
        </translation>
    </message>
    <message>
        <source>--section %1 leaves a section without a name: give each one letter or more</source>
        <translation>--section %1 efterlader en række uden navn: giv hver ét bogstav eller flere</translation>
    </message>
    <message>
        <source>--section %1 names two sections %2: give each its own</source>
        <extracomment>%1 the names given (&quot;A,B,A&quot;), %2 the name given twice</extracomment>
        <translation>--section %1 kalder to rækker %2: giv hver sit eget navn</translation>
    </message>
    <message>
        <source>--cards chooses the table cards: not with --guides or --movement</source>
        <translation>--cards vælger bordkortene: ikke sammen med --guides eller --movement</translation>
    </message>
    <message>
        <source>--cards %1 is not a kind of card: use classic or moves</source>
        <translation>--cards %1 er ikke en korttype: brug classic eller moves</translation>
    </message>
    <message>
        <source>%1 is not a number of tables for howell: use %2</source>
        <extracomment>%1 the tables given, %2 the numbers of tables the Howell takes</extracomment>
        <translation>%1 er ikke et antal borde for howell: brug %2</translation>
    </message>
    <message>
        <source>%1 sections are too many for one game: give at most %2</source>
        <translation>%1 rækker er for mange til én turnering: angiv højst %2</translation>
    </message>
    <message>
        <source>--cards classic is for one Howell of %1 to %2 tables without --section: there is no classic card for %3 tables</source>
        <extracomment>%1 and %2 the fewest and most tables of a classic Howell card, %3 the tables given</extracomment>
        <translation>--cards classic er til én Howell med %1 til %2 borde uden --section: der er intet klassisk kort til %3 borde</translation>
    </message>
    <message>
        <source>--arrow-switch %1 is not auto or rounds from 1 to %2%3, such as %4</source>
        <extracomment>%1 the rounds given, %2 the last round, %3 what the rounds are for (&quot; for 7 tables&quot;), %4 an example (&quot;6,7&quot;)</extracomment>
        <translation>--arrow-switch %1 er hverken auto eller runder fra 1 til %2%3, som %4</translation>
    </message>
    <message>
        <source>--arrow-switch %1 names round %2 twice</source>
        <translation>--arrow-switch %1 nævner runde %2 to gange</translation>
    </message>
    <message>
        <source>%1 is not a number of tables for mitchell: use %2</source>
        <extracomment>%1 the tables given, %2 the numbers of tables the Mitchell takes</extracomment>
        <translation>%1 er ikke et antal borde for mitchell: brug %2</translation>
    </message>
    <message>
        <source>--cards classic is for one Mitchell of %1 to %2 tables with at most --section and --single: its card shows no moves</source>
        <translation>--cards classic er til én Mitchell med %1 til %2 borde med højst --section og --single: dens kort viser ingen flytninger</translation>
    </message>
    <message>
        <source>--single is for one section: the last table of which is not clear</source>
        <translation>--single er til én række: med flere er det uklart, hvilket bord der er det sidste</translation>
    </message>
    <message>
        <source>--missing %1 is not a line: use ns or ew</source>
        <translation>--missing %1 er ikke en retning: brug ns eller ew</translation>
    </message>
    <message numerus="yes">
        <source>--missing is for a half table, such as %1: %2 tables have no pair missing</source>
        <extracomment>%1 a half table (&quot;7½&quot;), %2 the tables given, %n their count (&quot;7&quot;)</extracomment>
        <translation>
            <numerusform>--missing er til et halvt bord, som %1: %2 bord mangler intet par</numerusform>
            <numerusform>--missing er til et halvt bord, som %1: %2 borde mangler intet par</numerusform>
        </translation>
    </message>
    <message>
        <source>--missing ew is not for a hesitation Mitchell: its half table lacks N/S pair 1</source>
        <translation>--missing ew er ikke til en hesitation-Mitchell: dens halve bord mangler N-S-par 1</translation>
    </message>
    <message>
        <source>--even %1 is not a form of the even-table Mitchell: use skip or relay</source>
        <translation>--even %1 er ikke en form for Mitchell med lige antal borde: brug skip eller relay</translation>
    </message>
    <message numerus="yes">
        <source>--even is for a plain Mitchell of an even number of tables: %1 tables have no skip or relay</source>
        <extracomment>%1 the tables given (&quot;7&quot;, &quot;7½&quot;), %n the whole tables of them</extracomment>
        <translation>
            <numerusform>--even er til en almindelig Mitchell med lige antal borde: %1 bord har hverken spring eller relæ</numerusform>
            <numerusform>--even er til en almindelig Mitchell med lige antal borde: %1 borde har hverken spring eller relæ</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no Mitchell movement for %1 tables: use %2 to %3 tables</source>
        <translation>der er ingen Mitchell-flytteplan for %1 borde: brug %2 til %3 borde</translation>
    </message>
    <message>
        <source>--hesitation is for an odd number of tables, a half table included: %1 tables have no hesitation Mitchell</source>
        <extracomment>%1 the tables given (&quot;8&quot;)</extracomment>
        <translation>--hesitation er til et ulige antal borde, et halvt bord medregnet: %1 borde har ingen hesitation-Mitchell</translation>
    </message>
    <message>
        <source>for %1 tables with a skip</source>
        <extracomment>What the numbers an option takes are for, after &quot;1 to 7&quot;: %1 the tables (&quot;8&quot;)</extracomment>
        <translation>for %1 borde med spring</translation>
    </message>
    <message>
        <source>for %1 tables with a relay</source>
        <translation>for %1 borde med relæ</translation>
    </message>
    <message>
        <source>--title %1 %2</source>
        <extracomment>%1 the title given, %2 what is wrong with it (&quot;has 61 characters: at most 60&quot;)</extracomment>
        <translation>--title %1 %2</translation>
    </message>
    <message>
        <source>movement needs the name of a movement file</source>
        <translation>movement kræver navnet på en fil med flytteplan</translation>
    </message>
    <message>
        <source>--encoding %1 is not an encoding the file can be read in: use %2, %3 or %4</source>
        <extracomment>%1 the encoding given, %2 to %4 those the option takes</extracomment>
        <translation>--encoding %1 er ikke en tegnkodning, filen kan læses i: brug %2, %3 eller %4</translation>
    </message>
    <message>
        <source>--check and --movement cannot be used together: choose one</source>
        <translation>--check og --movement kan ikke bruges sammen: vælg én</translation>
    </message>
    <message>
        <source>--check and --%1 cannot be used together: --check prints the findings alone</source>
        <extracomment>%1 is an option&apos;s name (&quot;pdf&quot;)</extracomment>
        <translation>--check og --%1 kan ikke bruges sammen: --check udskriver kun fundene</translation>
    </message>
    <message>
        <source>--movement and --title cannot be used together: a movement file has no title</source>
        <translation>--movement og --title kan ikke bruges sammen: en fil med flytteplan har ingen titel</translation>
    </message>
    <message>
        <source>--%1 is for %2, not %3</source>
        <extracomment>%1 an option&apos;s name (&quot;rounds&quot;), %2 the commands that take it (&quot;howell and mitchell&quot;), %3 the command given</extracomment>
        <translation>--%1 er til %2, ikke %3</translation>
    </message>
    <message>
        <source>--movement and --%1 cannot be used together: --movement writes the movement file and prints nothing</source>
        <extracomment>%1 is an option&apos;s name (&quot;tables&quot;)</extracomment>
        <translation>--movement og --%1 kan ikke bruges sammen: --movement skriver filen med flytteplanen og udskriver intet</translation>
    </message>
    <message>
        <source>--changed-from needs the movement file as first printed</source>
        <translation>--changed-from kræver filen med flytteplanen, som den først blev udskrevet</translation>
    </message>
    <message>
        <source>--changed-from and --%1 cannot be used together: --changed-from prints the cards that differ and a new master sheet</source>
        <extracomment>%1 is an option&apos;s name (&quot;tables&quot;)</extracomment>
        <translation>--changed-from og --%1 kan ikke bruges sammen: --changed-from udskriver de kort, der afviger, og en ny oversigt</translation>
    </message>
    <message>
        <source>--single and --%1 cannot be used together: choose one</source>
        <extracomment>%1 is an option&apos;s name (&quot;tables&quot;)</extracomment>
        <translation>--single og --%1 kan ikke bruges sammen: vælg én</translation>
    </message>
    <message>
        <source>%1 needs a list, as 3,5-7</source>
        <extracomment>%1 is the option (&quot;--tables&quot;)</extracomment>
        <translation>%1 kræver en liste, som 3,5-7</translation>
    </message>
    <message>
        <source>--pdf and --printer cannot be used together: choose one</source>
        <translation>--pdf og --printer kan ikke bruges sammen: vælg én</translation>
    </message>
    <message>
        <source>--pdf needs a file name</source>
        <translation>--pdf kræver et filnavn</translation>
    </message>
    <message>
        <source>--printer needs a printer name (see ostrana --list-printers)</source>
        <translation>--printer kræver et printernavn (se ostrana --list-printers)</translation>
    </message>
    <message>
        <source>unknown paper %1: use %2</source>
        <extracomment>%1 the paper given, %2 the papers Ostrana knows (&quot;A4, Letter or Legal&quot;)</extracomment>
        <translation>ukendt papir %1: brug %2</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <extracomment>%1 is an option&apos;s name (&quot;pdf&quot;)</extracomment>
        <translation>--%1 er angivet mere end én gang</translation>
    </message>
    <message>
        <source>--list-printers takes no other arguments</source>
        <translation>--list-printers tager ingen andre argumenter</translation>
    </message>
    <message>
        <source>movements takes no other arguments</source>
        <translation>movements tager ingen andre argumenter</translation>
    </message>
    <message>
        <source>nothing to do: give howell TABLES, mitchell TABLES or movement FILE (see ostrana --help)</source>
        <extracomment>The commands and their operands are written as the command line takes them</extracomment>
        <translation>intet at gøre: angiv howell TABLES, mitchell TABLES eller movement FILE (se ostrana --help)</translation>
    </message>
    <message>
        <source>unknown command %1: use howell, mitchell or movement</source>
        <translation>ukendt kommando %1: brug howell, mitchell eller movement</translation>
    </message>
    <message>
        <source>%1 needs a movement file (see ostrana --help)</source>
        <extracomment>%1 the command (&quot;howell&quot;), %2 the numbers of tables it takes</extracomment>
        <translation>%1 kræver en fil med flytteplan (se ostrana --help)</translation>
    </message>
    <message>
        <source>%1 needs the number of tables: %2</source>
        <translation>%1 kræver antallet af borde: %2</translation>
    </message>
    <message>
        <source>unexpected argument %1 after %2 %3</source>
        <extracomment>%1 the argument, %2 the command, %3 its operand (&quot;howell 7&quot;)</extracomment>
        <translation>uventet argument %1 efter %2 %3</translation>
    </message>
    <message>
        <source>--names needs the file of the pairs&apos; names</source>
        <translation>--names kræver filen med parrenes navne</translation>
    </message>
    <message>
        <source>--%1 is for the guides: give --guides too</source>
        <extracomment>%1 is an option&apos;s name (&quot;names&quot;)</extracomment>
        <translation>--%1 er til guiderne: angiv også --guides</translation>
    </message>
    <message>
        <source>cannot write %1 to standard output: it is the movement file being read</source>
        <extracomment>%1 what would be written (&quot;the PDF&quot;, &quot;the movement&quot;)</extracomment>
        <translation>kan ikke skrive %1 til standardoutput: det er filen med flytteplanen, der læses</translation>
    </message>
    <message>
        <source>cannot write %1: it is the movement file being read; give the %2 another name</source>
        <translation>kan ikke skrive %1: det er filen med flytteplanen, der læses; giv %2 et andet navn</translation>
    </message>
    <message>
        <source>standard output is a terminal: give --pdf a file name, or send standard output to a file or a program</source>
        <translation>standardoutput er en terminal: giv --pdf et filnavn, eller send standardoutput til en fil eller et program</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>did not understand the request (bad request)</source>
        <translation>forstod ikke forespørgslen (bad request)</translation>
    </message>
    <message>
        <source>does not let this user print (forbidden)</source>
        <translation>lader ikke denne bruger udskrive (forbidden)</translation>
    </message>
    <message>
        <source>asks who is printing, which this program cannot prove (not authenticated)</source>
        <translation>spørger, hvem der udskriver, hvilket dette program ikke kan bevise (not authenticated)</translation>
    </message>
    <message>
        <source>does not let this user do that (not authorized)</source>
        <translation>lader ikke denne bruger gøre det (not authorized)</translation>
    </message>
    <message>
        <source>cannot do that (not possible)</source>
        <translation>kan ikke gøre det (not possible)</translation>
    </message>
    <message>
        <source>gave up waiting for the rest of the request (timeout)</source>
        <translation>opgav at vente på resten af forespørgslen (timeout)</translation>
    </message>
    <message>
        <source>has no such printer (not found)</source>
        <translation>har ingen sådan printer (not found)</translation>
    </message>
    <message>
        <source>no longer has that printer (gone)</source>
        <translation>har ikke længere den printer (gone)</translation>
    </message>
    <message>
        <source>cannot take a job this large (request too large)</source>
        <translation>kan ikke tage et så stort job (request too large)</translation>
    </message>
    <message>
        <source>cannot take a value this long (value too long)</source>
        <translation>kan ikke tage en så lang værdi (value too long)</translation>
    </message>
    <message>
        <source>does not take PDF documents (document format not supported)</source>
        <translation>tager ikke PDF-dokumenter (document format not supported)</translation>
    </message>
    <message>
        <source>does not take the job&apos;s settings (attributes not supported)</source>
        <translation>tager ikke jobbets indstillinger (attributes not supported)</translation>
    </message>
    <message>
        <source>does not take the printer&apos;s address (URI scheme not supported)</source>
        <translation>tager ikke printerens adresse (URI scheme not supported)</translation>
    </message>
    <message>
        <source>does not take the request&apos;s character set (charset not supported)</source>
        <translation>tager ikke forespørgslens tegnsæt (charset not supported)</translation>
    </message>
    <message>
        <source>finds the job&apos;s settings in conflict (conflicting attributes)</source>
        <translation>finder, at jobbets indstillinger er i konflikt (conflicting attributes)</translation>
    </message>
    <message>
        <source>does not take compressed documents (compression not supported)</source>
        <translation>tager ikke komprimerede dokumenter (compression not supported)</translation>
    </message>
    <message>
        <source>could not uncompress the document (compression error)</source>
        <translation>kunne ikke dekomprimere dokumentet (compression error)</translation>
    </message>
    <message>
        <source>could not read the document (document format error)</source>
        <translation>kunne ikke læse dokumentet (document format error)</translation>
    </message>
    <message>
        <source>could not fetch the document (document access error)</source>
        <translation>kunne ikke hente dokumentet (document access error)</translation>
    </message>
    <message>
        <source>failed inside (internal error)</source>
        <translation>fejlede internt (internal error)</translation>
    </message>
    <message>
        <source>does not do what this program asked (operation not supported)</source>
        <translation>gør ikke det, dette program bad om (operation not supported)</translation>
    </message>
    <message>
        <source>is not available now (service unavailable)</source>
        <translation>er ikke tilgængelig nu (service unavailable)</translation>
    </message>
    <message>
        <source>does not speak this program&apos;s version of IPP (version not supported)</source>
        <translation>taler ikke dette programs version af IPP (version not supported)</translation>
    </message>
    <message>
        <source>reports a fault in the printer (device error)</source>
        <translation>melder en fejl i printeren (device error)</translation>
    </message>
    <message>
        <source>had a passing fault: try again (temporary error)</source>
        <translation>havde en forbigående fejl: prøv igen (temporary error)</translation>
    </message>
    <message>
        <source>says the printer does not take jobs now (not accepting jobs)</source>
        <translation>siger, at printeren ikke tager job nu (not accepting jobs)</translation>
    </message>
    <message>
        <source>is busy: try again later (busy)</source>
        <translation>er optaget: prøv igen senere (busy)</translation>
    </message>
    <message>
        <source>canceled the job (job canceled)</source>
        <translation>annullerede jobbet (job canceled)</translation>
    </message>
    <message>
        <source>does not take jobs of several documents (multiple documents not supported)</source>
        <translation>tager ikke job med flere dokumenter (multiple documents not supported)</translation>
    </message>
    <message>
        <source>says the printer is switched off (printer deactivated)</source>
        <translation>siger, at printeren er slukket (printer deactivated)</translation>
    </message>
    <message>
        <source>has too many jobs to take one more (too many jobs)</source>
        <translation>har for mange job til at tage ét mere (too many jobs)</translation>
    </message>
    <message>
        <source>has too many documents to take one more (too many documents)</source>
        <translation>har for mange dokumenter til at tage ét mere (too many documents)</translation>
    </message>
    <message>
        <source>did not understand the request (HTTP 400)</source>
        <translation>forstod ikke forespørgslen (HTTP 400)</translation>
    </message>
    <message>
        <source>asks for a password, which this program cannot give</source>
        <translation>beder om en adgangskode, som dette program ikke kan give</translation>
    </message>
    <message>
        <source>does not let this computer print</source>
        <translation>lader ikke denne computer udskrive</translation>
    </message>
    <message>
        <source>has no print service at that address (HTTP 404)</source>
        <translation>har ingen udskriftstjeneste på den adresse (HTTP 404)</translation>
    </message>
    <message>
        <source>does not take print requests (HTTP 405)</source>
        <translation>tager ikke udskriftsforespørgsler (HTTP 405)</translation>
    </message>
    <message>
        <source>cannot take a job this large (HTTP 413)</source>
        <translation>kan ikke tage et så stort job (HTTP 413)</translation>
    </message>
    <message>
        <source>takes only encrypted connections, which this program cannot make</source>
        <translation>tager kun krypterede forbindelser, som dette program ikke kan lave</translation>
    </message>
    <message>
        <source>failed inside (internal error, HTTP 500)</source>
        <translation>fejlede internt (internal error, HTTP 500)</translation>
    </message>
    <message>
        <source>does not take print requests (HTTP 501)</source>
        <translation>tager ikke udskriftsforespørgsler (HTTP 501)</translation>
    </message>
    <message>
        <source>could not reach the print server behind it (HTTP 502)</source>
        <translation>kunne ikke nå printserveren bag den (HTTP 502)</translation>
    </message>
    <message>
        <source>is busy or not available now (HTTP 503)</source>
        <translation>er optaget eller ikke tilgængelig nu (HTTP 503)</translation>
    </message>
    <message>
        <source>could not reach the print server behind it in time (HTTP 504)</source>
        <translation>kunne ikke nå printserveren bag den i tide (HTTP 504)</translation>
    </message>
    <message>
        <source>refused the request (%1)</source>
        <extracomment>After &quot;The print server at HOST &quot;; %1 is the status (&quot;IPP status 0x0420&quot;)</extracomment>
        <translation>afviste forespørgslen (%1)</translation>
    </message>
    <message>
        <source>failed (%1)</source>
        <translation>fejlede (%1)</translation>
    </message>
    <message>
        <source>answered with a status this program does not know (%1)</source>
        <translation>svarede med en status, dette program ikke kender (%1)</translation>
    </message>
    <message>
        <source>sent this program to another address (a redirect, %1), which it does not follow</source>
        <translation>sendte dette program til en anden adresse (en omdirigering, %1), som det ikke følger</translation>
    </message>
    <message>
        <source>answered without a print server&apos;s reply (%1)</source>
        <translation>svarede uden et svar fra en printserver (%1)</translation>
    </message>
    <message>
        <source>The print server at %1 %2</source>
        <extracomment>%1 is the print server&apos;s address, %2 what it did (&quot;does not answer&quot;)</extracomment>
        <translation>Printserveren på %1 %2</translation>
    </message>
    <message>
        <source>No print server is running at %1</source>
        <translation>Ingen printserver kører på %1</translation>
    </message>
    <message>
        <source>The print server is set to %1, whose port %2 is not a port number (1 to 65535)</source>
        <extracomment>%1 is the print server&apos;s address, %2 the port it gives</extracomment>
        <translation>Printserveren er sat til %1, hvis port %2 ikke er et portnummer (1 til 65535)</translation>
    </message>
    <message>
        <source>%1 sent to %2, but the print server did not confirm it: look at the queue before printing again</source>
        <extracomment>%1 is what was sent (&quot;14 cards&quot;, &quot;Guides&quot;), %2 the printer&apos;s name</extracomment>
        <translation>%1 sendt til %2, men printserveren bekræftede det ikke: se køen, før du udskriver igen</translation>
    </message>
    <message>
        <source>The cards could not be made because of a fault in this program</source>
        <translation>Kortene kunne ikke laves på grund af en fejl i dette program</translation>
    </message>
    <message>
        <source>There was not enough memory to make the cards</source>
        <translation>Der var ikke nok hukommelse til at lave kortene</translation>
    </message>
    <message>
        <source>does not answer</source>
        <extracomment>After &quot;The print server at HOST &quot;</extracomment>
        <translation>svarer ikke</translation>
    </message>
    <message>
        <source>closed the connection</source>
        <translation>lukkede forbindelsen</translation>
    </message>
    <message>
        <source>answered with something that is not a print server&apos;s reply</source>
        <translation>svarede med noget, der ikke er et svar fra en printserver</translation>
    </message>
    <message>
        <source>The job</source>
        <extracomment>What was sent, in &quot;The job sent to PRINTER, but the print server did not confirm it&quot;</extracomment>
        <translation>Jobbet</translation>
    </message>
    <message>
        <source>PDF</source>
        <extracomment>What a file holds, in &quot;give the PDF a file name&quot;</extracomment>
        <translation>PDF-filen</translation>
    </message>
    <message>
        <source>Printing is set up to use encrypted connections only, which this program cannot make</source>
        <translation>Udskrivning er sat op til kun at bruge krypterede forbindelser, som dette program ikke kan lave</translation>
    </message>
    <message>
        <source>Cannot write the PDF to standard output: %1</source>
        <extracomment>%1 why the PDF was not written (&quot;Broken pipe&quot;)</extracomment>
        <translation>Kan ikke skrive PDF-filen til standardoutput: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 the file&apos;s path, in quotes, %2 why it was not written</extracomment>
        <translation>Kan ikke skrive %1: %2</translation>
    </message>
    <message>
        <source>font &quot;%1&quot; is not installed and &quot;%2&quot; stands in for it, so texts may not fit the cards as designed; install the package fonts-liberation2</source>
        <extracomment>%1 the font the cards are set in, %2 the one that stands in for it</extracomment>
        <translation>skrifttypen &quot;%1&quot; er ikke installeret, og &quot;%2&quot; bruges i stedet, så teksterne passer måske ikke på kortene som tænkt; installér pakken fonts-liberation2</translation>
    </message>
    <message>
        <source>no printer is named %1: there are no printers</source>
        <extracomment>%1 is the printer&apos;s name as given</extracomment>
        <translation>ingen printer hedder %1: der er ingen printere</translation>
    </message>
    <message>
        <source>no printer is named %1 (see ostrana --list-printers)</source>
        <translation>ingen printer hedder %1 (se ostrana --list-printers)</translation>
    </message>
    <message>
        <source>the printer %1&apos;s paper (%2 x %3 mm) is smaller than A6</source>
        <extracomment>%1 the printer&apos;s name, %2 and %3 its paper&apos;s width and height in millimetres</extracomment>
        <translation>papiret i printeren %1 (%2 x %3 mm) er mindre end A6</translation>
    </message>
    <message>
        <source>the printer %1 does not take %2 paper</source>
        <extracomment>%1 the printer&apos;s name, %2 the paper (&quot;A4&quot;)</extracomment>
        <translation>printeren %1 tager ikke %2-papir</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it is a folder; give the %1 a file name</source>
        <extracomment>Why a file cannot be written, after &quot;cannot write PATH: &quot;; %1 is what it holds (&quot;PDF&quot;, &quot;movement file&quot;)</extracomment>
        <translation>det er en mappe; giv %1 et filnavn</translation>
    </message>
    <message>
        <source>it is not a regular file; give the %1 a file name</source>
        <translation>det er ikke en almindelig fil; giv %1 et filnavn</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <extracomment>%1 is the folder&apos;s path</extracomment>
        <translation>mappen %1 findes ikke</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <extracomment>%1 is a path that should be a folder</extracomment>
        <translation>%1 er ikke en mappe</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>filen er skrivebeskyttet</translation>
    </message>
    <message>
        <source>the folder %1 is not writable</source>
        <translation>der kan ikke skrives i mappen %1</translation>
    </message>
    <message>
        <source>the %1 could not be written</source>
        <translation>%1 kunne ikke skrives</translation>
    </message>
    <message>
        <source>the %1 could not be written completely</source>
        <translation>%1 kunne ikke skrives helt</translation>
    </message>
</context>
<context>
    <name>Findings</name>
    <message>
        <source>Section %1: %2</source>
        <extracomment>The first line of a section&apos;s findings: %1 the section&apos;s name (A, B...), %2 its counts (&quot;5 pairs, one winner; 3 tables, 3 rounds, 10 boards.&quot;)</extracomment>
        <translation>Række %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <translation>
            <numerusform>%n par</numerusform>
            <numerusform>%n par</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n N/S pairs</source>
        <translation>
            <numerusform>%n N-S-par</numerusform>
            <numerusform>%n N-S-par</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n E/W pairs</source>
        <translation>
            <numerusform>%n Ø-V-par</numerusform>
            <numerusform>%n Ø-V-par</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 N/S and %2 E/W pairs</source>
        <extracomment>The pairs of a two-winner section, neither count 1: %1 the N/S pairs, %2 the E/W pairs</extracomment>
        <translation>%1 N-S- og %2 Ø-V-par</translation>
    </message>
    <message numerus="yes">
        <source>%n tables</source>
        <translation>
            <numerusform>%n bord</numerusform>
            <numerusform>%n borde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rounds</source>
        <translation>
            <numerusform>%n runde</numerusform>
            <numerusform>%n runder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n boards</source>
        <translation>
            <numerusform>%n spil</numerusform>
            <numerusform>%n spil</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, one winner; %2, %3, %4.</source>
        <extracomment>%1 the pairs counted (&quot;5 pairs&quot;), %2 the tables, %3 the rounds, %4 the boards, each counted</extracomment>
        <translation>%1, én vinder; %2, %3, %4.</translation>
    </message>
    <message>
        <source>%1, two winners; %2, %3, %4.</source>
        <extracomment>%1 the pairs of both lines (&quot;9 N/S and 9 E/W pairs&quot;), %2 the tables, %3 the rounds, %4 the boards, each counted</extracomment>
        <translation>%1, to vindere; %2, %3, %4.</translation>
    </message>
    <message>
        <source>One winner, inferred: no pair number sits N/S at one table and E/W at another in the same round.</source>
        <translation>Én vinder, udledt: intet parnummer sidder N-S ved ét bord og Ø-V ved et andet i samme runde.</translation>
    </message>
    <message>
        <source>Two winners, inferred: N/S and E/W are numbered apart (pair %1 plays pair %1 at table %2 in round %3).</source>
        <extracomment>%1 a pair number that both lines have, %2 a table, %3 a round</extracomment>
        <translation>To vindere, udledt: N-S og Ø-V er nummereret hver for sig (par %1 spiller mod par %1 ved bord %2 i runde %3).</translation>
    </message>
    <message>
        <source>Two winners, inferred: N/S and E/W are numbered apart (pair %1 is N/S at table %2 and E/W at table %3 in round %4).</source>
        <extracomment>%1 a pair number that both lines have, %2 and %3 tables, %4 a round</extracomment>
        <translation>To vindere, udledt: N-S og Ø-V er nummereret hver for sig (par %1 er N-S ved bord %2 og Ø-V ved bord %3 i runde %4).</translation>
    </message>
    <message>
        <source>Nobody sits at table %1 in any round: it has no card.</source>
        <extracomment>%1 a table number</extracomment>
        <translation>Ingen sidder ved bord %1 i nogen runde: det har intet kort.</translation>
    </message>
    <message>
        <source>Nobody sits at tables %1 in any round: they have no cards.</source>
        <extracomment>%1 the table numbers listed (&quot;2 and 5&quot;)</extracomment>
        <translation>Ingen sidder ved borde %1 i nogen runde: de har ingen kort.</translation>
    </message>
    <message>
        <source>No pair plays.</source>
        <translation>Intet par spiller.</translation>
    </message>
    <message>
        <source>Every pair meets the other.</source>
        <translation>Hvert par møder det andet.</translation>
    </message>
    <message>
        <source>No pair meets the other.</source>
        <translation>Intet par møder det andet.</translation>
    </message>
    <message>
        <source>Every pair meets the pair of the other line.</source>
        <translation>Hvert par møder parret i den anden retning.</translation>
    </message>
    <message>
        <source>No pair meets the pair of the other line.</source>
        <translation>Intet par møder parret i den anden retning.</translation>
    </message>
    <message numerus="yes">
        <source>Every pair meets all %n others.</source>
        <extracomment>Every pair of a one-winner section meets all %n other pairs (at least 2)</extracomment>
        <translation>
            <numerusform>Hvert par møder alle %n andre.</numerusform>
            <numerusform>Hvert par møder alle %n andre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every pair meets all %n pairs of the other line.</source>
        <extracomment>In a two-winner section (at least 2)</extracomment>
        <translation>
            <numerusform>Hvert par møder alle %n par i den anden retning.</numerusform>
            <numerusform>Hvert par møder alle %n par i den anden retning.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every pair meets %1 of the %n others.</source>
        <extracomment>%1 the pairs each pair meets, of %n it could meet (at least 2)</extracomment>
        <translation>
            <numerusform>Hvert par møder %1 af de %n andre.</numerusform>
            <numerusform>Hvert par møder %1 af de %n andre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every pair meets %1 of the %n pairs of the other line.</source>
        <extracomment>%1 the pairs each pair meets, of %n it could meet (at least 2)</extracomment>
        <translation>
            <numerusform>Hvert par møder %1 af de %n par i den anden retning.</numerusform>
            <numerusform>Hvert par møder %1 af de %n par i den anden retning.</numerusform>
        </translation>
    </message>
    <message>
        <source>Opponents met by each pair:</source>
        <extracomment>Followed by each pair with its count of opponents in brackets: &quot;1 (4), 2 (3).&quot;</extracomment>
        <translation>Modstandere mødt af hvert par:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>One item of a list: %1 a pair, a meeting or boards, %2 what is told of it (a count, its rounds, its boards)</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 v %2</source>
        <extracomment>Two pairs that meet: &quot;3 v 5&quot;, &quot;3 N/S v 5 E/W&quot;</extracomment>
        <translation>%1 mod %2</translation>
    </message>
    <message>
        <source>No two pairs meet more than once.</source>
        <translation>Ingen to par mødes mere end én gang.</translation>
    </message>
    <message>
        <source>Pairs that meet more than once:</source>
        <extracomment>Followed by the meetings: &quot;1 v 2 (rounds 1 and 3).&quot;</extracomment>
        <translation>Par, der mødes mere end én gang:</translation>
    </message>
    <message numerus="yes">
        <source>rounds %1</source>
        <extracomment>In the middle of a sentence: %1 the round numbers listed (&quot;1 and 3&quot;), %n how many</extracomment>
        <translation>
            <numerusform>runde %1</numerusform>
            <numerusform>runderne %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>boards %1</source>
        <extracomment>In the middle of a sentence: %1 the boards (&quot;5-6, 9&quot;), %n how many boards</extracomment>
        <translation>
            <numerusform>spil %1</numerusform>
            <numerusform>spil %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 meetings</source>
        <extracomment>%1 the count written with its thousands set apart (&quot;1,225&quot;); the form is chosen by the count</extracomment>
        <translation>
            <numerusform>%1 møde</numerusform>
            <numerusform>%1 møder</numerusform>
        </translation>
    </message>
    <message>
        <source>No two pairs to meet.</source>
        <translation>Ingen to par skal mødes.</translation>
    </message>
    <message>
        <source>Every N/S pair meets every E/W pair.</source>
        <translation>Hvert N-S-par møder hvert Ø-V-par.</translation>
    </message>
    <message>
        <source>Every two pairs meet.</source>
        <translation>Hver to par mødes.</translation>
    </message>
    <message>
        <source>Meetings that never happen (%1):</source>
        <extracomment>%1 how many; followed by the meetings listed (&quot;1 v 2, 3 v 4.&quot;)</extracomment>
        <translation>Møder, der aldrig finder sted (%1):</translation>
    </message>
    <message>
        <source>Pairs of one line never meet, as in a Mitchell: %1 among the %2 that stay at their tables and %3 among the %4 that move.</source>
        <extracomment>%1 the meetings counted (&quot;21 meetings&quot;), %2 the pairs counted (&quot;7 pairs&quot;), %3 a number of meetings, %4 a number of pairs</extracomment>
        <translation>Par i samme retning mødes aldrig, som i en Mitchell: %1 blandt de %2, der sidder fast, og %3 blandt de %4, der flytter.</translation>
    </message>
    <message>
        <source>Pairs of one line never meet, as in a Mitchell: %1 among the %2 that stay at their tables and %3 among the %4 that move; other meetings that never happen (%5):</source>
        <extracomment>As the sentence before, then %5 how many other meetings never happen; followed by them listed</extracomment>
        <translation>Par i samme retning mødes aldrig, som i en Mitchell: %1 blandt de %2, der sidder fast, og %3 blandt de %4, der flytter; andre møder, der aldrig finder sted (%5):</translation>
    </message>
    <message>
        <source>No board is played.</source>
        <translation>Intet spil spilles.</translation>
    </message>
    <message>
        <source>Every board is played %1.</source>
        <extracomment>%1 &quot;once&quot;, &quot;twice&quot; or &quot;3 times&quot;</extracomment>
        <translation>Hvert spil spilles %1.</translation>
    </message>
    <message>
        <source>Times each board is played:</source>
        <extracomment>Followed by boards with their plays in brackets: &quot;1-4 (3), 5 (2).&quot;</extracomment>
        <translation>Antal gange hvert spil spilles:</translation>
    </message>
    <message>
        <source>Board %1 is played more times than the rest.</source>
        <translation>Spil %1 spilles flere gange end resten.</translation>
    </message>
    <message>
        <source>Board %1 is played fewer times than the rest.</source>
        <translation>Spil %1 spilles færre gange end resten.</translation>
    </message>
    <message>
        <source>Boards played more times than the rest:</source>
        <extracomment>Followed by the boards: &quot;1-4, 9.&quot;</extracomment>
        <translation>Spil, der spilles flere gange end resten:</translation>
    </message>
    <message>
        <source>Boards played fewer times than the rest:</source>
        <extracomment>Followed by the boards: &quot;1-4, 9.&quot;</extracomment>
        <translation>Spil, der spilles færre gange end resten:</translation>
    </message>
    <message>
        <source>No pair plays a board more than once.</source>
        <translation>Intet par spiller et spil mere end én gang.</translation>
    </message>
    <message>
        <source>Pairs that play a board more than once:</source>
        <extracomment>Followed by the pairs with the boards in brackets: &quot;3 (board 7).&quot;</extracomment>
        <translation>Par, der spiller et spil mere end én gang:</translation>
    </message>
    <message>
        <source>Round %1:</source>
        <extracomment>Followed by the round&apos;s facts, apart by semicolons: &quot;Round 2: board 7 on the stand; pair 4 sits out.&quot;</extracomment>
        <translation>Runde %1:</translation>
    </message>
    <message>
        <source>nobody plays</source>
        <extracomment>A fact of a round, after &quot;Round 2:&quot;</extracomment>
        <translation>ingen spiller</translation>
    </message>
    <message>
        <source>%1 shared by tables %2</source>
        <extracomment>A fact of a round, after &quot;Round 2:&quot;: %1 the boards (&quot;boards 5-6&quot;), %2 the tables listed (&quot;1 and 3&quot;)</extracomment>
        <translation>%1 deles af borde %2</translation>
    </message>
    <message>
        <source>%1 on the stand</source>
        <extracomment>A fact of a round, after &quot;Round 2:&quot;: %1 the boards (&quot;board 7&quot;)</extracomment>
        <translation>%1 på hvilebordet</translation>
    </message>
    <message numerus="yes">
        <source>pairs %1 sit out</source>
        <extracomment>A fact of a round, after &quot;Round 2:&quot;: %1 the pairs listed (&quot;4 and 5&quot;), %n how many</extracomment>
        <translation>
            <numerusform>par %1 sidder over</numerusform>
            <numerusform>parrene %1 sidder over</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody plays in %1.</source>
        <extracomment>%1 the rounds (&quot;round 4&quot;, &quot;rounds 4 and 5&quot;)</extracomment>
        <translation>Ingen spiller i %1.</translation>
    </message>
    <message>
        <source>Tables %1 share their boards in every round.</source>
        <extracomment>%1 the tables listed (&quot;1 and 3&quot;)</extracomment>
        <translation>Borde %1 deler deres spil i hver runde.</translation>
    </message>
    <message>
        <source>Tables %1 share their boards in every round played.</source>
        <extracomment>%1 the tables listed (&quot;1 and 3&quot;); some rounds nobody plays</extracomment>
        <translation>Borde %1 deler deres spil i hver runde, der spilles.</translation>
    </message>
    <message>
        <source>Boards shared:</source>
        <extracomment>Followed by the boards shared: &quot;5-6 by tables 1 and 3 in round 2.&quot;</extracomment>
        <translation>Delte spil:</translation>
    </message>
    <message>
        <source>%1 by tables %2 in round %3</source>
        <extracomment>An item after &quot;Boards shared:&quot;: %1 the boards (&quot;5-6&quot;), %2 the tables listed, %3 a round</extracomment>
        <translation>%1 af borde %2 i runde %3</translation>
    </message>
    <message>
        <source>Boards rest on the stand in every round.</source>
        <translation>Spil hviler på hvilebordet i hver runde.</translation>
    </message>
    <message>
        <source>Boards rest on the stand in every round played.</source>
        <translation>Spil hviler på hvilebordet i hver runde, der spilles.</translation>
    </message>
    <message>
        <source>Boards rest on the stand in %1.</source>
        <extracomment>%1 the rounds (&quot;round 2&quot;, &quot;rounds 1 and 3&quot;)</extracomment>
        <translation>Spil hviler på hvilebordet i %1.</translation>
    </message>
    <message>
        <source>Pairs that sit out:</source>
        <extracomment>Followed by the pairs with their rounds in brackets: &quot;4 (round 2), 5 (rounds 1 and 3).&quot;</extracomment>
        <translation>Par, der sidder over:</translation>
    </message>
    <message>
        <source>Pairs that are never compared and cannot be ranked against each other (%1):</source>
        <extracomment>%1 how many; followed by the two pairs of each (&quot;1 and 2, 3 and 4.&quot;)</extracomment>
        <translation>Par, der aldrig sammenlignes og ikke kan rangeres mod hinanden (%1):</translation>
    </message>
    <message>
        <source>No two pairs to compare.</source>
        <translation>Ingen to par at sammenligne.</translation>
    </message>
    <message>
        <source>No two pairs of a line to compare.</source>
        <translation>Ingen to par i samme retning at sammenligne.</translation>
    </message>
    <message numerus="yes">
        <source>Every two pairs are compared on %n boards.</source>
        <translation>
            <numerusform>Hver to par sammenlignes på %n spil.</numerusform>
            <numerusform>Hver to par sammenlignes på %n spil.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every two pairs of a line are compared on %n boards.</source>
        <translation>
            <numerusform>Hver to par i samme retning sammenlignes på %n spil.</numerusform>
            <numerusform>Hver to par i samme retning sammenlignes på %n spil.</numerusform>
        </translation>
    </message>
    <message>
        <source>Two pairs are compared on %1 to %2 boards.</source>
        <extracomment>%1 the fewest boards two pairs are compared on, %2 the most</extracomment>
        <translation>To par sammenlignes på %1 til %2 spil.</translation>
    </message>
    <message>
        <source>Two pairs of a line are compared on %1 to %2 boards.</source>
        <extracomment>%1 the fewest boards two pairs of a line are compared on, %2 the most</extracomment>
        <translation>To par i samme retning sammenlignes på %1 til %2 spil.</translation>
    </message>
    <message numerus="yes">
        <source>and %1 more</source>
        <extracomment>At the end of a list cut short: %1 how many more (with thousands set apart: &quot;497,482&quot;)</extracomment>
        <translation>
            <numerusform>og %1 mere</numerusform>
            <numerusform>og %1 mere</numerusform>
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
        <translation>Bord</translation>
    </message>
    <message>
        <source>Seat</source>
        <extracomment>A guide card&apos;s column head: N/S or E/W below it</extracomment>
        <translation>Retning</translation>
    </message>
    <message>
        <source>Against</source>
        <extracomment>A guide card&apos;s column head: the opponents&apos; pair number below it</extracomment>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Boards</source>
        <extracomment>A guide card&apos;s column head: the boards played (&quot;1-3&quot;) below it</extracomment>
        <translation>Spil</translation>
    </message>
    <message>
        <source>Pair %1</source>
        <extracomment>A guide card&apos;s heading, and a sit-out on the master sheet: %1 is &quot;7&quot; or &quot;7 N/S&quot;</extracomment>
        <translation>Par %1</translation>
    </message>
    <message>
        <source>Sit out</source>
        <extracomment>A guide card&apos;s row for a round the pair does not play</extracomment>
        <translation>Sid over</translation>
    </message>
    <message>
        <source>%1 Relay</source>
        <extracomment>%1 the boards (&quot;1-3&quot;), shared with another table in the round</extracomment>
        <translation>%1 relæ</translation>
    </message>
    <message>
        <source>Relay</source>
        <extracomment>Under a round&apos;s number on the master sheet: some of its boards are shared</extracomment>
        <translation>Relæ</translation>
    </message>
    <message>
        <source>Master Sheet: %1, pairs N/S v E/W</source>
        <extracomment>Under the master sheet&apos;s title: %1 is the rounds (&quot;7 rounds&quot;); the cells give the N/S pair, then the E/W pair</extracomment>
        <translation>Oversigt: %1, par N-S mod Ø-V</translation>
    </message>
    <message>
        <source>Master Sheet: %1 of %2, pairs N/S v E/W</source>
        <extracomment>The same where every table plays one number of boards: %2 is &quot;3 boards&quot;</extracomment>
        <translation>Oversigt: %1 à %2, par N-S mod Ø-V</translation>
    </message>
    <message numerus="yes">
        <source>%n rounds</source>
        <translation>
            <numerusform>%n runde</numerusform>
            <numerusform>%n runder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n boards</source>
        <translation>
            <numerusform>%n spil</numerusform>
            <numerusform>%n spil</numerusform>
        </translation>
    </message>
    <message>
        <source>Table %1</source>
        <extracomment>The master sheet&apos;s column head of a table: %1 its number</extracomment>
        <translation>Bord %1</translation>
    </message>
    <message>
        <source>Stand</source>
        <extracomment>The master sheet&apos;s column head of the boards that rest on the stand in a round</extracomment>
        <translation>Hvilebord</translation>
    </message>
    <message>
        <source>Proof</source>
        <extracomment>The heading of the master sheet&apos;s statements that the movement holds</extracomment>
        <translation>Kontrol</translation>
    </message>
    <message>
        <source>%1 v %2</source>
        <extracomment>A master sheet cell: %1 the N/S pair&apos;s number, %2 the E/W pair&apos;s (&quot;3 v 10&quot;)</extracomment>
        <translation>%1 mod %2</translation>
    </message>
    <message>
        <source>sits out</source>
        <extracomment>Under &quot;Pair 7&quot; in a master sheet cell: the pair waits this round</extracomment>
        <translation>sidder over</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>A master sheet over several pages: %1 this page, %2 the pages</extracomment>
        <translation>Side %1 af %2</translation>
    </message>
    <message>
        <source>Page %1 of %2: rounds %3 to %4, tables %5 to %6</source>
        <extracomment>The same for a page that holds part of the grid: its rounds %3 to %4, tables %5 to %6</extracomment>
        <translation>Side %1 af %2: runde %3 til %4, bord %5 til %6</translation>
    </message>
    <message>
        <source>the guide card of %1 does not fit the page, even in %2-point type: its rounds are wider than the page</source>
        <extracomment>A refusal, one clause after &quot;ostrana: &quot;: %1 the pair (&quot;pair 5&quot;, &quot;pair 3 N/S&quot;), %2 the smallest size of type in points</extracomment>
        <translation>guidekortet til %1 passer ikke på siden, selv med %2 punkts skrift: dets runder er bredere end siden</translation>
    </message>
    <message>
        <source>the guide card of %1, %3 does not fit the page, even in %2-point type: its rounds are wider than the page</source>
        <extracomment>The same in a game of sections: %3 is &quot;Section B&quot;</extracomment>
        <translation>guidekortet til %1, %3 passer ikke på siden, selv med %2 punkts skrift: dets runder er bredere end siden</translation>
    </message>
    <message>
        <source>the guide card of %1 does not fit the page, even in %2-point type: its rounds are taller than the page</source>
        <translation>guidekortet til %1 passer ikke på siden, selv med %2 punkts skrift: dets runder er højere end siden</translation>
    </message>
    <message>
        <source>the guide card of %1, %3 does not fit the page, even in %2-point type: its rounds are taller than the page</source>
        <translation>guidekortet til %1, %3 passer ikke på siden, selv med %2 punkts skrift: dets runder er højere end siden</translation>
    </message>
    <message>
        <source>a pair</source>
        <extracomment>In &quot;the guide card of a pair does not fit the page&quot;, where no pair is named</extracomment>
        <translation>et par</translation>
    </message>
    <message>
        <source>pair %1</source>
        <extracomment>In &quot;the guide card of pair 5 does not fit the page&quot;: %1 the pair (&quot;5&quot;, &quot;3 N/S&quot;)</extracomment>
        <translation>par %1</translation>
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
        <translation>Brug:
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

Uden argumenter åbnes vinduet. Med argumenter udskrives bordkortene uden vindue
og uden skærm: én side pr. bord, de samme kort, som vinduet udskriver med de
samme indstillinger. I vinduet viser Eksempel det sæt, som den forreste side
udskriver (Howell, Mitchell eller flytteplanen på siden Flytteplan), og Eksempel
på guider dens guider, med indstillingerne, som de er, når der trykkes, på
papiret i den aktuelle printer; eksemplets udskriftsknap udskriver det viste på
den aktuelle printer.

Biblioteket af flytteplaner: howell og mitchell laver de flytteplaner, klubber
spiller, vist af ostrana movements (navn, borde, par, runder, spil pr. runde,
vindere): Howell med 2 til 15 borde, Mitchell med to vindere med 3 til 30 borde,
hver med et halvt bord, Mitchell med én vinder ved pileskift, hesitation-
Mitchell og turneringer med flere rækker. Hver kontrolleres, som en fil med
flytteplan kontrolleres; --guides udskriver dens guider, og --movement skriver
dens fil. Howell med 2 til 7 borde og én Mitchell med 2 til 18 borde, med højst
--section og --single, udskriver deres klassiske kort; enhver anden flytteplan
og enhver indstilling, der former en Mitchell, udskriver kort, der viser hvert
skift: oversidderen og spil, der ikke spilles, en pileskiftrunde, et spring, et
relæ, spil delt med hvilke borde, spil til eller fra hvilebordet. For eksempel:
    ostrana howell 12 --pdf cards.pdf
    ostrana mitchell 7.5 --arrow-switch auto --guides --pdf kit.pdf
    ostrana mitchell 6.5 --hesitation --movement game.csv
    ostrana mitchell 7,8 --section A,B --pdf cards.pdf
  --cards classic|moves
                      de klassiske kort, hvor flytteplanen har dem, eller de
                      kort, der viser hvert skift

Howell-turnering:
  TABLES              %1;
                      flere, som 7,8, er rækkerne A, B, ... i én turnering
  --section TEXT      rækkernes bogstaver, ét for hver, adskilt af kommaer
                      (A,B); højst %7 tegn hver, i enhver skrift, som en
                      installeret skrifttype kan udskrive
  --rounds N          runder, der spilles, fra %2 til flytteplanens højeste;
                      færre giver en trekvart Howell, hvis balance oversigten
                      viser
  --boards N          spil pr. runde, fra %3 til %4
                      Uden dem flytteplanens egne tal:
%5  --guides            udskriv turneringslederens guider i stedet for
                      bordkortene: oversigten over hele flytteplanen med, hvor
                      spillene går hen, og hvad kontrollen finder, derefter et
                      guidekort med ruten for hvert par
  --movement FILE     skriv flytteplanen som CSV til et regneprogram i stedet
                      for at udskrive: en overskriftslinje, derefter en linje
                      for hver runde og hvert bord med kolonnerne round,
                      table, ns_pair, ew_pair, first_board, last_board og
                      relay (1 eller 0); parret, der mangler ved et halvt
                      bord, er 0. Filen erstattes først, når den er skrevet
                      helt; - skriver til standardoutput. Ikke med --pdf,
                      --printer eller --paper.

Mitchell-turnering:
  TABLES              %6;
                      flere, som 7,8, er rækkerne A, B, ... i én turnering
  --section TEXT      rækkens bogstaver: højst %7 tegn i enhver skrift, som en
                      installeret skrifttype kan udskrive, udskrevet med store
                      bogstaver; standard A; kan være tom
                      for én række; for flere, ét for hver, adskilt af
                      kommaer (A,B)
  --single            udskriv kun kortet til det sidste bord
  --guides            udskriv turneringslederens guider til Mitchell med
                      %8 til %9 borde i stedet for kortene: oversigten,
                      derefter et guidekort til hvert par i hver retning
  --movement FILE     skriv flytteplanen som en fil med flytteplan (se nedenfor)
                      i stedet for at udskrive
  --rounds N          runder, fra 1 til flytteplanens egne: lige så mange som
                      borde, én færre med spring, én flere ved hesitation
  --boards N          spil pr. runde, fra %3 til %4; standard %10
  --even skip|relay   ved et lige antal borde: Ø-V-parrene springer et bord
                      over efter halvdelen af runderne (skip, standard), eller
                      bord 1 og det sidste deler spil, og et sæt hviler på et
                      relæbord mellem de to midterste borde
  --missing ns|ew     parret, som et halvt bord mangler: N-S-parret ved det
                      højeste bord (ns, standard), hvis Ø-V-par sidder over
                      der på skift, eller det højeste Ø-V-par (ew), hvis
                      modstandere sidder over, hvor det ville være; spillene
                      der spilles ikke og går videre
  --arrow-switch ROUNDS|auto
                      én vinder: i disse runder (6,7) spiller N-S-parrene
                      Ø-V&apos;s kort; auto vælger de runder, der sammenligner alle
                      par mest jævnt, senere runder ved lighed
  --hesitation        hesitation-Mitchell til et ulige antal borde, et halvt
                      bord medregnet: én vinder, én runde mere

Filer med flytteplan:
  movement FILE       læs en fil med flytteplan og udskriv dens bordkort: ét til
                      hvert bord i hver række, med bordets runder og hvor
                      dets par og spil går hen derefter
  --guides            udskriv i stedet turneringslederens guider: en oversigt
                      for hver række, derefter et guidekort til hvert par
  --title TEXT        det, der står øverst på kort og guider: højst %14 tegn
                      i enhver skrift, som en installeret skrifttype kan
                      udskrive; uden den filens navn uden mappe og endelse
  --encoding utf-8|windows-1250|latin-1
                      filens tegnkodning; uden den UTF-8, hvor filen er UTF-8,
                      ellers Windows-1250, hvor dens bogstaver siger det,
                      ellers Latin-1; kontrollen siger, hvilken der blev brugt
  movement FILE --check
                      læs en fil med flytteplan og udskriv, hvad kontrollen
                      finder: hver rækkes par, borde, runder og spil, de par,
                      der mødes to gange eller aldrig, hvor ofte hvert spil
                      spilles, spil, der deles eller er på hvilebordet,
                      oversiddere, og på hvor mange spil hver to par
                      sammenlignes
  movement FILE --movement FILE
                      læs en fil med flytteplan og skriv den tilbage i
                      Ostranas eget format; - skriver den til standardoutput
  En fil med flytteplan er CSV med en overskriftslinje. Dens kolonner, fundet
  ved navn uanset store og små bogstaver og rækkefølge: round, table, ns_pair,
  ew_pair, first_board og last_board eller boards (&quot;5-6;17-18&quot;) og section
  (op til 3 tegn, standard A); andre læses ikke. De navne, regneprogrammer
  skriver, læses også: RoundNumber, TableNumber, NSPair eller PairNS, EWPair
  eller PairEW, LowBoard(Number) og HighBoard(Number). Et par 0 eller en tom
  celle er intet par. For eksempel:
    round,table,ns_pair,ew_pair,first_board,last_board
    1,1,1,2,1,3
    1,2,3,4,4,6
  En fil, der ikke er en flytteplan, afvises med én linje på standard error
  for hvert problem, FILE:LINE: hvad der er galt, og afslutningsstatus 2.

Når aftenen ændrer sig (howell, mitchell og movement FILE):
  --absent PAIR@ROUNDS
                      parret er der ikke i de runder: 7@1 (runde 1), 7@6-
                      (runde 6 til den sidste), 7@1-2; i en række med to
                      vindere med dets retning, 7NS eller 3EW; i en
                      flytteplan med flere rækker med rækken først, B:7NS.
                      Dets modstandere sidder over, spillene ved det bord
                      hviler og går videre. Kan angives flere gange
  --present PAIR@ROUNDS
                      parret er der i de runder: det tager pladsen for det
                      halve bords manglende par eller den plads, det forlod.
                      Kan angives flere gange
  --tables LIST       udskriv kun bordkortene til disse borde: 3,5-7
                      (B:3 for et bord i række B)
  --pairs LIST        udskriv kun guidekortene til disse par: 3,5-7, eller
                      7NS,2EW i en række med to vindere; med --guides også
                      oversigten
  --changed-from FILE udskriv kun de bordkort og guidekort, der er anderledes
                      end dem til flytteplanen i filen FILE (flytteplanen,
                      som den først blev udskrevet, som --movement skrev
                      den), med en ny oversigt
  Den ændrede flytteplan kontrolleres og udskrives som enhver anden, og
  --movement skriver den, med et par, der ikke er der, som 0. Kortene fra
  mitchell viser så hvert skift, ligesom dem fra howell med --absent eller
  --present.

Guidernes spillere:
  --names FILE        spillernes navne for parrene, en CSV-fil med kolonnerne
                      pair (eller PairNumber) og names (eller Name, eller
                      player1 og player2), section og line (NS eller EW), hvor
                      de behøves: på guidekortene under parrets nummer, og
                      en startliste sorteret efter navn
  --large-print       guidekortene og startlisten med mindst 30% større
                      skrift, et kort pr. halve side

Udskrift:
  --pdf FILE          skriv kortene til en PDF-fil; filen erstattes først, når
                      hele jobbet er skrevet; - skriver PDF&apos;en til
                      standardoutput (ikke en terminal)
  --printer NAME      udskriv på denne printer (se --list-printers)
                      Uden nogen af dem standardprinteren.
  --paper SIZE        %11 (store eller små bogstaver);
                      uden den printerens standard
  --language CODE     sproget på de udskrevne sider, et af
                      %15; uden den
                      skrivebordets sprog, hvor Ostrana har det, ellers engelsk

Andet:
  --list-printers     vis printerne, med standardprinteren markeret
  --help              vis denne tekst
  --version           vis programmets version

Afslutningsstatus:
  0  udskrevet
  1  printeren fejlede, eller PDF&apos;en eller flytteplanens fil kunne ikke skrives
  2  forkert input: intet udskrives, og ingen fil oprettes eller ændres

Skrifttyper: kortene sættes med %12 og %13. Hvor de mangler, så
installer fonts-liberation2: dens Liberation Sans og Liberation Serif har samme
mål, så kortene beholder deres layout.
</translation>
    </message>
    <message>
        <source>                      %1 tables: rounds %2 (%3 to %4), boards %5
</source>
        <extracomment>A line of --help under --rounds, kept at its indent: %1 the tables, %2 the rounds of the classic Howell, %3 to %4 the rounds it may play, %5 its boards a round</extracomment>
        <translation>                      %1 borde: runder %2 (%3 til %4), spil %5
</translation>
    </message>
    <message>
        <source>                      %1 to %2 tables: every round of the complete Howell
                        (%3 for %1 tables to %4 for %2), boards %5
</source>
        <extracomment>Two lines of --help under --rounds, kept at their indent: %1 to %2 the tables, %3 and %4 their rounds, %5 the boards a round</extracomment>
        <translation>                      %1 til %2 borde: hver runde af den komplette Howell
                        (%3 for %1 borde til %4 for %2), spil %5
</translation>
    </message>
</context>
<context>
    <name>Input</name>
    <message>
        <source>it is a pipe, a device or a socket, not a file</source>
        <extracomment>Why a file named on the command line or in the window cannot be read, after &quot;cannot read it: &quot;</extracomment>
        <translation>det er en pipe, en enhed eller en socket, ikke en fil</translation>
    </message>
    <message>
        <source>%1: cannot read it: %2</source>
        <extracomment>%1 is the file as given (&quot;club.csv&quot;), %2 the system&apos;s words (&quot;Permission denied&quot;)</extracomment>
        <translation>%1: kan ikke læse den: %2</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>%1 Table</source>
        <extracomment>The title of a Howell&apos;s cards: %1 its tables (&quot;7&quot;, &quot;3½&quot;)</extracomment>
        <translation>%1 borde</translation>
    </message>
    <message>
        <source>%1 Table Howell Movement</source>
        <extracomment>The name of a set of Howell cards: %1 its tables (&quot;7&quot;, &quot;3½&quot;)</extracomment>
        <translation>Howell, %1 borde</translation>
    </message>
    <message>
        <source>%1 Table Mitchell Movement</source>
        <extracomment>The name of a set of Mitchell cards: %1 its tables</extracomment>
        <translation>Mitchell, %1 borde</translation>
    </message>
    <message>
        <source>%1 Table Howell</source>
        <extracomment>A movement of the library: %1 its tables (&quot;12&quot;, &quot;7½&quot;)</extracomment>
        <translation>Howell, %1 borde</translation>
    </message>
    <message>
        <source>%1 Table Mitchell</source>
        <extracomment>A movement of the library: %1 its tables (&quot;7&quot;, &quot;7½&quot;)</extracomment>
        <translation>Mitchell, %1 borde</translation>
    </message>
    <message>
        <source>%1 Table Mitchell (skip)</source>
        <extracomment>A Mitchell of an even number of tables in which the E/W pairs skip a table once</extracomment>
        <translation>Mitchell, %1 borde (spring)</translation>
    </message>
    <message>
        <source>%1 Table Mitchell (relay)</source>
        <extracomment>A Mitchell of an even number of tables with a set of boards on a relay stand</extracomment>
        <translation>Mitchell, %1 borde (relæ)</translation>
    </message>
    <message>
        <source>%1 Table Hesitation Mitchell</source>
        <extracomment>A movement of the library: %1 its tables (&quot;7&quot;, &quot;6½&quot;)</extracomment>
        <translation>Hesitation-Mitchell, %1 borde</translation>
    </message>
    <message>
        <source>The classic Howell schedule</source>
        <extracomment>The description of a library movement, its facts apart by semicolons</extracomment>
        <translation>Den klassiske Howell-plan</translation>
    </message>
    <message>
        <source>Complete Howell, %1 sets</source>
        <extracomment>A fact of a movement&apos;s description: %1 the sets of boards</extracomment>
        <translation>Komplet Howell, %1 sæt</translation>
    </message>
    <message>
        <source>every two pairs compared on %1 sets</source>
        <extracomment>A fact of a movement&apos;s description, after a semicolon</extracomment>
        <translation>hver to par sammenlignet på %1 sæt</translation>
    </message>
    <message>
        <source>every two pairs compared on %1 to %2 sets</source>
        <extracomment>A fact of a movement&apos;s description, after a semicolon</extracomment>
        <translation>hver to par sammenlignet på %1 til %2 sæt</translation>
    </message>
    <message>
        <source>cyclic over Z15, directions from the Singer difference set</source>
        <extracomment>How a complete Howell is built, after a semicolon</extracomment>
        <translation>cyklisk over Z15, retninger fra Singers differensmængde</translation>
    </message>
    <message>
        <source>cyclic, directions from the Paley difference set</source>
        <extracomment>How a complete Howell is built, after a semicolon</extracomment>
        <translation>cyklisk, retninger fra Paleys differensmængde</translation>
    </message>
    <message>
        <source>over the field GF(27), directions from its squares</source>
        <extracomment>How a complete Howell is built, after a semicolon</extracomment>
        <translation>over legemet GF(27), retninger fra dets kvadrater</translation>
    </message>
    <message>
        <source>over the field GF(25), directions from its squares</source>
        <extracomment>How a complete Howell is built, after a semicolon</extracomment>
        <translation>over legemet GF(25), retninger fra dets kvadrater</translation>
    </message>
    <message>
        <source>cyclic over Z21, directions from a set found by search</source>
        <extracomment>How a complete Howell is built, after a semicolon</extracomment>
        <translation>cyklisk over Z21, retninger fra en mængde fundet ved søgning</translation>
    </message>
    <message>
        <source>cyclic, directions from the quadratic residues</source>
        <extracomment>How a complete Howell is built, after a semicolon</extracomment>
        <translation>cyklisk, retninger fra de kvadratiske rester</translation>
    </message>
    <message>
        <source>pair %1 absent, its opponent sits out</source>
        <extracomment>A fact of a half-table Howell&apos;s description, after a semicolon: %1 the pair missing</extracomment>
        <translation>par %1 fraværende, dets modstander sidder over</translation>
    </message>
    <message>
        <source>One winner: the moving pairs play N/S at table %1 for a round; arrow-switch in the last round</source>
        <extracomment>The description of a hesitation Mitchell: %1 its highest table</extracomment>
        <translation>Én vinder: de flyttende par spiller N-S ved bord %1 i en runde; pileskift i sidste runde</translation>
    </message>
    <message>
        <source>no N/S pair 1, E/W pairs sit out there in turn</source>
        <extracomment>A fact of a movement&apos;s description, after a semicolon</extracomment>
        <translation>intet N-S-par 1, Ø-V-parrene sidder over der på skift</translation>
    </message>
    <message>
        <source>N/S pairs stay, E/W pairs move up a table, boards down one</source>
        <extracomment>The description of a Mitchell, its facts apart by semicolons</extracomment>
        <translation>N-S-parrene sidder fast, Ø-V-parrene flytter et bord op, spillene et ned</translation>
    </message>
    <message>
        <source>E/W pairs skip a table after round %1</source>
        <extracomment>A fact of a movement&apos;s description, after a semicolon</extracomment>
        <translation>Ø-V-parrene springer et bord over efter runde %1</translation>
    </message>
    <message>
        <source>tables 1 and %1 share boards, one set on a relay stand</source>
        <extracomment>A fact of a movement&apos;s description, after a semicolon: %1 the highest table</extracomment>
        <translation>bord 1 og %1 deler spil, ét sæt på et relæbord</translation>
    </message>
    <message>
        <source>no N/S pair %1, its E/W pairs sit out</source>
        <extracomment>A fact of a half-table Mitchell&apos;s description, after a semicolon: %1 the pair missing</extracomment>
        <translation>intet N-S-par %1, dets Ø-V-par sidder over</translation>
    </message>
    <message>
        <source>an arrow-switch makes one winner</source>
        <extracomment>The last fact of a Mitchell&apos;s description, after a semicolon</extracomment>
        <translation>et pileskift giver én vinder</translation>
    </message>
    <message>
        <source>A game has at most %1 sections, not %2</source>
        <translation>En turnering har højst %1 rækker, ikke %2</translation>
    </message>
    <message>
        <source>%1 section names for %2 sections</source>
        <extracomment>A refusal: the names given do not match the sections</extracomment>
        <translation>%1 rækkenavne til %2 rækker</translation>
    </message>
    <message>
        <source>A hesitation Mitchell has an odd number of tables, not %1</source>
        <translation>En hesitation-Mitchell har et ulige antal borde, ikke %1</translation>
    </message>
    <message>
        <source>A hesitation Mitchell&apos;s half table lacks N/S pair 1, not an E/W pair</source>
        <translation>En hesitation-Mitchells halve bord mangler N-S-par 1, ikke et Ø-V-par</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3 to %4</source>
        <extracomment>A refusal: %1 what is out of bounds (&quot;Mitchell tables&quot;, &quot;Rounds&quot;), %2 the value given, %3 and %4 the bounds</extracomment>
        <translation>%1 %2 er uden for %3 til %4</translation>
    </message>
    <message>
        <source>Howell pairs</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;: the pairs of a Howell</extracomment>
        <translation>Howell-par</translation>
    </message>
    <message>
        <source>Mitchell tables</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Mitchell-borde</translation>
    </message>
    <message>
        <source>Hesitation Mitchell tables</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Hesitation-Mitchell-borde</translation>
    </message>
    <message>
        <source>Tables of a half-table Mitchell</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Borde i en Mitchell med halvt bord</translation>
    </message>
    <message>
        <source>Rounds</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Runder</translation>
    </message>
    <message>
        <source>Rounds to play</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Runder, der spilles</translation>
    </message>
    <message>
        <source>Boards per round</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Spil pr. runde</translation>
    </message>
    <message>
        <source>Arrow-switch round</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Pileskiftrunde</translation>
    </message>
    <message>
        <source>Round</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;: a round of a section</extracomment>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;: a table of a section</extracomment>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Section</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;: a section&apos;s place in a game, from 0</extracomment>
        <translation>Række</translation>
    </message>
    <message>
        <source>Side</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;: a side of a card, 0 to 3</extracomment>
        <translation>Side</translation>
    </message>
    <message>
        <source>Round %1, table %2 is missing from the section&apos;s plays</source>
        <translation>Runde %1, bord %2 mangler i rækkens spil</translation>
    </message>
    <message>
        <source>N/S</source>
        <extracomment>The North-South line or seat, short, as on the cards and in the findings</extracomment>
        <translation>N-S</translation>
    </message>
    <message>
        <source>E/W</source>
        <extracomment>The East-West line or seat, short, as on the cards and in the findings</extracomment>
        <translation>Ø-V</translation>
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
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB, the most a movement file can be</source>
        <translation>filen er større end 1 MiB, det meste en fil med flytteplan kan være</translation>
    </message>
    <message>
        <source>a quoted cell starts on this line and is never closed</source>
        <translation>en celle i anførselstegn begynder på denne linje og lukkes aldrig</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>filen er tom</translation>
    </message>
    <message>
        <source>the file has a header but no rows</source>
        <translation>filen har en overskrift, men ingen linjer</translation>
    </message>
    <message>
        <source>the header names the %1 column twice: %2 and %3</source>
        <extracomment>%1 the column&apos;s name as the program writes it (&quot;round&quot;), %2 and %3 the names in the file, quoted</extracomment>
        <translation>overskriften nævner kolonnen %1 to gange: %2 og %3</translation>
    </message>
    <message>
        <source>the header has no %1 column</source>
        <extracomment>%1 the column&apos;s name as the program writes it (&quot;ns_pair&quot;)</extracomment>
        <translation>overskriften har ingen kolonne %1</translation>
    </message>
    <message>
        <source>the header has a first_board column but no last_board column</source>
        <extracomment>first_board and last_board are column names, written as they are</extracomment>
        <translation>overskriften har en kolonne first_board, men ingen kolonne last_board</translation>
    </message>
    <message>
        <source>the header has a last_board column but no first_board column</source>
        <extracomment>first_board and last_board are column names, written as they are</extracomment>
        <translation>overskriften har en kolonne last_board, men ingen kolonne first_board</translation>
    </message>
    <message>
        <source>the header has no boards column, nor first_board and last_board columns</source>
        <extracomment>boards, first_board and last_board are column names, written as they are</extracomment>
        <translation>overskriften har ingen kolonne boards og heller ikke kolonnerne first_board og last_board</translation>
    </message>
    <message>
        <source>the most rounds a section can have</source>
        <extracomment>After &quot;round 61 is past 60, &quot;</extracomment>
        <translation>det højeste antal runder, en række kan have</translation>
    </message>
    <message>
        <source>the most tables a section can have</source>
        <extracomment>After &quot;table 61 is past 60, &quot;</extracomment>
        <translation>det højeste antal borde, en række kan have</translation>
    </message>
    <message>
        <source>the highest pair number</source>
        <extracomment>After &quot;ns_pair 1000 is past 999, &quot;</extracomment>
        <translation>det højeste parnummer</translation>
    </message>
    <message>
        <source>the highest board number</source>
        <extracomment>After &quot;board 1000 is past 999, &quot;</extracomment>
        <translation>det højeste spilnummer</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1 the column&apos;s name as the file writes it (&quot;round&quot;)</extracomment>
        <translation>%1 er tom</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the cell quoted</extracomment>
        <translation>%1 %2 er ikke et helt tal</translation>
    </message>
    <message>
        <source>%1 %2 is below 1</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the number</extracomment>
        <translation>%1 %2 er under 1</translation>
    </message>
    <message>
        <source>%1 %2 is below 1 (0 or an empty cell is no pair)</source>
        <extracomment>%1 the column&apos;s name as the file writes it (&quot;ns_pair&quot;), %2 the number</extracomment>
        <translation>%1 %2 er under 1 (0 eller en tom celle er intet par)</translation>
    </message>
    <message>
        <source>%1 %2 is past %3, %4</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the number, %3 the bound, %4 what the bound is (&quot;the highest pair number&quot;)</extracomment>
        <translation>%1 %2 er over %3, %4</translation>
    </message>
    <message>
        <source>%1 %2 has more than %3 characters</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the cell quoted, %3 the most</extracomment>
        <translation>%1 %2 har mere end %3 tegn</translation>
    </message>
    <message>
        <source>%1 %2 has a character that cannot be printed: %3</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the cell quoted, %3 the character quoted</extracomment>
        <translation>%1 %2 har et tegn, der ikke kan udskrives: %3</translation>
    </message>
    <message>
        <source>%1 %2 is blank: leave the cell empty for section A</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the cell quoted</extracomment>
        <translation>%1 %2 er blank: lad cellen være tom for række A</translation>
    </message>
    <message>
        <source>%1 %2 is not 0 or 1</source>
        <extracomment>%1 the column&apos;s name as the file writes it (&quot;switch&quot;), %2 the cell quoted</extracomment>
        <translation>%1 %2 er ikke 0 eller 1</translation>
    </message>
    <message>
        <source>%1 %2 is not 1 or 2</source>
        <extracomment>%1 the column&apos;s name as the file writes it (&quot;winners&quot;), %2 the cell quoted</extracomment>
        <translation>%1 %2 er ikke 1 eller 2</translation>
    </message>
    <message>
        <source>%1 %2 is above %3 %4</source>
        <extracomment>%1 and %3 the columns&apos; names as the file writes them (&quot;first_board&quot;, &quot;last_board&quot;), %2 and %4 their numbers</extracomment>
        <translation>%1 %2 er over %3 %4</translation>
    </message>
    <message>
        <source>%1 %2 is not a list of boards such as 5-6;17-18</source>
        <extracomment>%1 the column&apos;s name as the file writes it (&quot;boards&quot;), %2 the cell quoted</extracomment>
        <translation>%1 %2 er ikke en liste over spil som 5-6;17-18</translation>
    </message>
    <message>
        <source>board</source>
        <extracomment>In &quot;board 1000 is past 999, the highest board number&quot;: a board of a boards cell</extracomment>
        <translation>spil</translation>
    </message>
    <message>
        <source>first board %1 is above last board %2 in %3 %4</source>
        <extracomment>%3 the column&apos;s name as the file writes it (&quot;boards&quot;), %4 the cell quoted</extracomment>
        <translation>første spil %1 er over sidste spil %2 i %3 %4</translation>
    </message>
    <message>
        <source>board %1 is listed twice in %2 %3</source>
        <extracomment>%2 the column&apos;s name as the file writes it (&quot;boards&quot;), %3 the cell quoted</extracomment>
        <translation>spil %1 står to gange i %2 %3</translation>
    </message>
    <message>
        <source>pair %1</source>
        <extracomment>At the start of a problem: %1 a pair (&quot;5&quot;, &quot;5 N/S&quot;)</extracomment>
        <translation>par %1</translation>
    </message>
    <message>
        <source>section %1, %2</source>
        <extracomment>A problem of one section of the file: %1 the section&apos;s name, %2 the problem (&quot;round 3, table 2 is given twice (also on line 5)&quot;)</extracomment>
        <translation>række %1, %2</translation>
    </message>
    <message>
        <source>table %1 has no pairs and no boards in any row</source>
        <translation>bord %1 har ingen par og ingen spil på nogen linje</translation>
    </message>
    <message>
        <source>round %1 has no pairs and no boards in any row</source>
        <translation>runde %1 har ingen par og ingen spil på nogen linje</translation>
    </message>
    <message>
        <source>%1 is %2 here but %3 on line %4: a section has one winner or two</source>
        <extracomment>%1 the column&apos;s name as the file writes it (&quot;winners&quot;), %2 and %3 its numbers, %4 a line of the file</extracomment>
        <translation>%1 er %2 her, men %3 på linje %4: en række har én eller to vindere</translation>
    </message>
    <message>
        <source>round %1, table %2 is given twice (also on line %3)</source>
        <translation>runde %1, bord %2 er angivet to gange (også på linje %3)</translation>
    </message>
    <message>
        <source>%1 plays against itself</source>
        <extracomment>%1 &quot;pair 5&quot;, &quot;pair 5 N/S&quot;</extracomment>
        <translation>%1 spiller mod sig selv</translation>
    </message>
    <message>
        <source>%1 is at two tables in round %2: tables %3 and %4 (also on line %5)</source>
        <extracomment>%1 &quot;pair 5&quot;, &quot;pair 5 N/S&quot;, %5 a line of the file</extracomment>
        <translation>%1 er ved to borde i runde %2: borde %3 og %4 (også på linje %5)</translation>
    </message>
    <message>
        <source>pairs %1 and %2 meet with no boards</source>
        <extracomment>%1 and %2 pairs (&quot;5&quot;, &quot;5 N/S&quot;)</extracomment>
        <translation>parrene %1 og %2 mødes uden spil</translation>
    </message>
    <message>
        <source>%1 plays board %2 again (it plays it in round %3)</source>
        <extracomment>%1 &quot;pair 5&quot;, &quot;pair 5 N/S&quot;</extracomment>
        <translation>%1 spiller spil %2 igen (det spiller det i runde %3)</translation>
    </message>
    <message>
        <source>section %1 is one more than %2, the most sections a file can hold</source>
        <extracomment>%1 the section&apos;s name quoted, %2 the most (26)</extracomment>
        <translation>række %1 er én mere end %2, det højeste antal rækker en fil kan have</translation>
    </message>
    <message>
        <source>%1 %2 has a letter with no capital of its own: %3</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the cell quoted, %3 the letter quoted</extracomment>
        <translation>%1 %2 har et bogstav uden sit eget store bogstav: %3</translation>
    </message>
    <message>
        <source>the file is not %1: this line holds the byte %2</source>
        <extracomment>A refusal of a movement file read in the encoding the user chose: %1 the encoding (&quot;UTF-8&quot;, &quot;Windows-1250&quot;, &quot;Latin-1&quot;), %2 the byte in hexadecimal (&quot;0xE9&quot;)</extracomment>
        <translation>filen er ikke %1: denne linje indeholder byten %2</translation>
    </message>
    <message>
        <source>Read as %1, guessed.</source>
        <extracomment>The check&apos;s first line: how the file&apos;s bytes were read, %1 the encoding (&quot;Windows-1250&quot;)</extracomment>
        <translation>Læst som %1, gættet.</translation>
    </message>
    <message>
        <source>Read as %1, as chosen.</source>
        <extracomment>The same, for an encoding the user chose with --encoding</extracomment>
        <translation>Læst som %1, som valgt.</translation>
    </message>
    <message>
        <source>no installed font can print %1</source>
        <extracomment>A title, a name or section letters hold a character that no font draws: %1 is its code (&quot;U+0E01&quot;)</extracomment>
        <translation>ingen installeret skrifttype kan udskrive %1</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Der er ikke valgt nogen standardprinter</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Udskrivning er i gang</translation>
    </message>
    <message>
        <source>Printer is not currently printing</source>
        <translation>Printeren udskriver ikke lige nu</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>the window</source>
        <translation>vinduet</translation>
    </message>
    <message>
        <source>desktop part</source>
        <translation>vinduesdel</translation>
    </message>
    <message>
        <source>the printers</source>
        <translation>printerne</translation>
    </message>
    <message>
        <source>printers part</source>
        <translation>printerdel</translation>
    </message>
    <message>
        <source>%1 cannot be reached: %2; reinstall ostrana.</source>
        <extracomment>%1 what is missing (&quot;the printers&quot;), %2 why, naming the file</extracomment>
        <translation>%1 kan ikke nås: %2; geninstaller Ostrana.</translation>
    </message>
    <message>
        <source>%1 is not the program&apos;s %2</source>
        <extracomment>%1 the file, %2 the part (&quot;printers part&quot;)</extracomment>
        <translation>%1 er ikke programmets %2</translation>
    </message>
    <message>
        <source>%1 belongs to Ostrana %2, not to this Ostrana %3</source>
        <extracomment>%1 the file, %2 its version, %3 the program&apos;s</extracomment>
        <translation>%1 hører til Ostrana %2, ikke til denne Ostrana %3</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>%1 written to %2</source>
        <translation>%1 skrevet til %2</translation>
    </message>
    <message>
        <source>%1 sent to %2</source>
        <translation>%1 sendt til %2</translation>
    </message>
    <message>
        <source>%1 printed on %2</source>
        <translation>%1 udskrevet på %2</translation>
    </message>
    <message numerus="yes">
        <source>%n cards written to %1</source>
        <extracomment>%1 is the file&apos;s name, or the printer&apos;s</extracomment>
        <translation>
            <numerusform>%n kort skrevet til %1</numerusform>
            <numerusform>%n kort skrevet til %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards sent to %1</source>
        <translation>
            <numerusform>%n kort sendt til %1</numerusform>
            <numerusform>%n kort sendt til %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards printed on %1</source>
        <translation>
            <numerusform>%n kort udskrevet på %1</numerusform>
            <numerusform>%n kort udskrevet på %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cards for tables %1</source>
        <extracomment>%1 lists the tables: &quot;4 and 9&quot;</extracomment>
        <translation>
            <numerusform>kort til bord %1</numerusform>
            <numerusform>kort til borde %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>guide cards for pairs %1</source>
        <extracomment>%1 lists the pairs: &quot;7NS and 2EW&quot;</extracomment>
        <translation>
            <numerusform>guidekort til par %1</numerusform>
            <numerusform>guidekort til par %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (none for tables %2, where nobody sits)</source>
        <extracomment>%1 says what printed where, %2 lists the tables that have no card (&quot;9&quot;, &quot;B:9&quot;)</extracomment>
        <translation>
            <numerusform>%1 (intet til bord %2, hvor ingen sidder)</numerusform>
            <numerusform>%1 (intet til borde %2, hvor ingen sidder)</numerusform>
        </translation>
    </message>
    <message>
        <source>Master sheet</source>
        <translation>Oversigt</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>Guider</translation>
    </message>
    <message>
        <source>%1 (the queue is paused)</source>
        <translation>%1 (køen er sat på pause)</translation>
    </message>
    <message>
        <source>%1 (the queue is paused: %2)</source>
        <translation>%1 (køen er sat på pause: %2)</translation>
    </message>
    <message>
        <source>Preview cancelled</source>
        <translation>Eksempel annulleret</translation>
    </message>
    <message>
        <source>Printing cancelled: nothing was printed</source>
        <translation>Udskrivning annulleret: intet blev udskrevet</translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <translation>
            <numerusform>%n kort</numerusform>
            <numerusform>%n kort</numerusform>
        </translation>
    </message>
    <message>
        <source>The job was stopped</source>
        <translation>Jobbet blev stoppet</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>the master sheet does not fit the page, even in %2-point type: %1</source>
        <extracomment>A refusal, one clause after &quot;ostrana: &quot;: %2 the smallest size of type in points, %1 what does not fit (&quot;its proof does not fit&quot;)</extracomment>
        <translation>oversigten passer ikke på siden, selv med %2 punkts skrift: %1</translation>
    </message>
    <message>
        <source>the master sheet of %3 does not fit the page, even in %2-point type: %1</source>
        <extracomment>The same in a game of sections: %3 is &quot;Section B&quot;</extracomment>
        <translation>oversigten for %3 passer ikke på siden, selv med %2 punkts skrift: %1</translation>
    </message>
    <message>
        <source>table %1&apos;s column is wider than the page</source>
        <extracomment>After &quot;the master sheet does not fit the page, even in 6-point type: &quot;; %1 the table</extracomment>
        <translation>kolonnen for bord %1 er bredere end siden</translation>
    </message>
    <message>
        <source>table %1&apos;s column and the stand are wider than the page</source>
        <translation>kolonnen for bord %1 og hvilebordet er bredere end siden</translation>
    </message>
    <message>
        <source>a line of its proof is wider than the page</source>
        <translation>en linje i kontrollen er bredere end siden</translation>
    </message>
    <message>
        <source>its proof does not fit</source>
        <translation>kontrollen er der ikke plads til</translation>
    </message>
</context>
<context>
    <name>Starting</name>
    <message>
        <source>the header has no pair column (pair or PairNumber)</source>
        <extracomment>A names file&apos;s refusal: its header lacks the column of pair numbers</extracomment>
        <translation>overskriften har ingen kolonne med par (pair eller PairNumber)</translation>
    </message>
    <message>
        <source>the header has no names column (names, Name, or player1 and player2)</source>
        <translation>overskriften har ingen kolonne med navne (names, Name eller player1 og player2)</translation>
    </message>
    <message>
        <source>the file has a header but no rows</source>
        <translation>filen har en overskrift, men ingen linjer</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>filen er tom</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB, the most a names file can be</source>
        <translation>filen er større end 1 MiB, det meste en navnefil kan være</translation>
    </message>
    <message>
        <source>a quoted cell starts on this line and is never closed</source>
        <translation>en celle i anførselstegn begynder på denne linje og lukkes aldrig</translation>
    </message>
    <message>
        <source>the pair %1 is not a pair number</source>
        <extracomment>%1 is the cell as the file has it, in quotes</extracomment>
        <translation>parret %1 er ikke et parnummer</translation>
    </message>
    <message>
        <source>section %1 is not in the movement</source>
        <extracomment>%1 is the cell as the file has it, in quotes</extracomment>
        <translation>række %1 er ikke i flytteplanen</translation>
    </message>
    <message>
        <source>pair %1 needs its section: the movement has sections %2</source>
        <extracomment>%1 is a pair number; %2 lists the movement&apos;s sections: &quot;A and B&quot;</extracomment>
        <translation>par %1 skal angives med række: flytteplanen har rækkerne %2</translation>
    </message>
    <message>
        <source>the line %1 is not NS or EW</source>
        <extracomment>%1 is the cell as the file has it, in quotes</extracomment>
        <translation>retningen %1 er ikke NS eller EW</translation>
    </message>
    <message>
        <source>pair %1 needs its line (NS or EW): %2 has two winners</source>
        <extracomment>%1 is a pair number; %2 names its section: &quot;Section A&quot;</extracomment>
        <translation>par %1 skal angives med retning (NS eller EW): %2 har to vindere</translation>
    </message>
    <message>
        <source>pair %1 is not in the movement</source>
        <extracomment>%1 is the pair: &quot;9&quot;, or &quot;9 N/S&quot; in a two-winner section</extracomment>
        <translation>par %1 er ikke i flytteplanen</translation>
    </message>
    <message>
        <source>pair %1 has no names</source>
        <translation>par %1 har ingen navne</translation>
    </message>
    <message>
        <source>pair %1 is named twice (also on line %2)</source>
        <extracomment>%2 is the line of the file where the pair was named first</extracomment>
        <translation>par %1 er navngivet to gange (også på linje %2)</translation>
    </message>
    <message>
        <source>Starting places</source>
        <extracomment>The heading of the sheet posted at the door: where each pair starts</extracomment>
        <translation>Startliste</translation>
    </message>
    <message>
        <source>%1, pair %2: Table %3, %4</source>
        <extracomment>A line of the sheet: %1 the players&apos; names, %2 the pair, %3 the table, %4 N/S or E/W</extracomment>
        <translation>%1, par %2: Bord %3, %4</translation>
    </message>
    <message>
        <source>%1, pair %2: Table %3, %4, from round %5</source>
        <extracomment>The same for a pair that sits out first; %5 is the first round it plays</extracomment>
        <translation>%1, par %2: Bord %3, %4, fra runde %5</translation>
    </message>
    <message>
        <source>%1, pair %2: %3, Table %4, %5</source>
        <extracomment>%3 names the section: &quot;Section B&quot;</extracomment>
        <translation>%1, par %2: %3, bord %4, %5</translation>
    </message>
    <message>
        <source>%1, pair %2: %3, Table %4, %5, from round %6</source>
        <translation>%1, par %2: %3, bord %4, %5, fra runde %6</translation>
    </message>
    <message>
        <source>the starting places sheet does not fit the page, even in %1-point type: a word of it is wider than the page</source>
        <extracomment>A refusal, one clause after &quot;ostrana: &quot;: %1 the smallest size of type in points</extracomment>
        <translation>startlisten passer ikke på siden, selv med %1 punkts skrift: et ord er bredere end siden</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>is empty</source>
        <extracomment>What is wrong with a title, after &quot;--title &apos;&apos; &quot;</extracomment>
        <translation>er tom</translation>
    </message>
    <message>
        <source>has %1 characters: at most %2</source>
        <extracomment>What is wrong with a title or section letters, after the option and its value (&quot;--title TEXT &quot;): %1 the characters given, %2 the most there may be</extracomment>
        <translation>har %1 tegn: højst %2</translation>
    </message>
    <message>
        <source>has a character the cards cannot print (%1)</source>
        <extracomment>After the option and its value (&quot;--title TEXT &quot;): %1 is the character</extracomment>
        <translation>har et tegn, kortene ikke kan udskrive (%1)</translation>
    </message>
    <message>
        <source>has a letter with no capital of its own (%1): section letters are printed as capitals</source>
        <extracomment>After &quot;--section TEXT &quot;: %1 is the letter</extracomment>
        <translation>har et bogstav uden eget stort bogstav (%1): rækkebogstaver udskrives som store bogstaver</translation>
    </message>
    <message>
        <source>is blank: give the section letters, or &apos;&apos; for none</source>
        <extracomment>After &quot;--section TEXT &quot;</extracomment>
        <translation>er blank: angiv rækkebogstaverne, eller &apos;&apos; for ingen</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>%1 Table</source>
        <extracomment>On a Howell card, over &quot;Howell Movement&quot;: %1 the tables, &quot;7&quot; or &quot;4½&quot;</extracomment>
        <translation>%1 borde</translation>
    </message>
    <message>
        <source>Howell Movement</source>
        <translation>Howell-turnering</translation>
    </message>
    <message>
        <source>%1 Table Howell Movement</source>
        <extracomment>The title of the cards and guides: %1 the tables, &quot;7&quot;, &quot;4½&quot;, or for sections &quot;7, 8 and 9&quot;</extracomment>
        <translation>Howell-turnering, %1 borde</translation>
    </message>
    <message>
        <source>%1 Table Mitchell Movement</source>
        <translation>Mitchell-turnering, %1 borde</translation>
    </message>
    <message>
        <source>%1 Table One-Winner Mitchell Movement</source>
        <translation>Mitchell med én vinder, %1 borde</translation>
    </message>
    <message>
        <source>%1 Table Hesitation Mitchell Movement</source>
        <translation>Hesitation-Mitchell, %1 borde</translation>
    </message>
    <message numerus="yes">
        <source>Howell Movement in %n Sections</source>
        <extracomment>The title of a game of more than three sections: %n is the number of sections</extracomment>
        <translation>
            <numerusform>Howell-turnering i %n række</numerusform>
            <numerusform>Howell-turnering i %n rækker</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Mitchell Movement in %n Sections</source>
        <translation>
            <numerusform>Mitchell-turnering i %n række</numerusform>
            <numerusform>Mitchell-turnering i %n rækker</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>One-Winner Mitchell Movement in %n Sections</source>
        <translation>
            <numerusform>Mitchell med én vinder i %n række</numerusform>
            <numerusform>Mitchell med én vinder i %n rækker</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hesitation Mitchell Movement in %n Sections</source>
        <translation>
            <numerusform>Hesitation-Mitchell i %n række</numerusform>
            <numerusform>Hesitation-Mitchell i %n rækker</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>and</source>
        <extracomment>Before the last item of a list: &quot;1, 2 and 8&quot;</extracomment>
        <translation>og</translation>
    </message>
    <message>
        <source>once</source>
        <extracomment>A pair meets another, or plays a board, once</extracomment>
        <translation>én gang</translation>
    </message>
    <message>
        <source>twice</source>
        <translation>to gange</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n gang</numerusform>
            <numerusform>%n gange</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ostrana::Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Ukendt fejl</translation>
    </message>
</context>
<context>
    <name>ostrana::EveningChoice</name>
    <message>
        <source>every table</source>
        <translation>hvert bord</translation>
    </message>
    <message>
        <source>every pair</source>
        <translation>hvert par</translation>
    </message>
    <message>
        <source>Pairs missing in some rounds: 7@1 comes late, 7@6- leaves after round 5, 7NS@2 names its line</source>
        <translation>Par, der mangler i nogle runder: 7@1 kommer sent, 7@6- går efter runde 5, 7NS@2 angiver retningen</translation>
    </message>
    <message>
        <source>Pairs that take a sit-out place in some rounds: 7@2- from round 2 on</source>
        <translation>Par, der tager en oversidderplads i nogle runder: 7@2- fra runde 2</translation>
    </message>
    <message>
        <source>The table cards Print Set prints: 3,5-7</source>
        <translation>Bordkortene, som Udskriv sæt udskriver: 3,5-7</translation>
    </message>
    <message>
        <source>The guide cards Print Guides prints: 7NS,2EW</source>
        <translation>Guidekortene, som Udskriv guider udskriver: 7NS,2EW</translation>
    </message>
    <message>
        <source>A&amp;bsent</source>
        <translation>&amp;Fraværende</translation>
    </message>
    <message>
        <source>&amp;Present</source>
        <translation>T&amp;il stede</translation>
    </message>
    <message>
        <source>Ca&amp;rds for Tables</source>
        <translation>K&amp;ort til borde</translation>
    </message>
    <message>
        <source>&amp;Guides for Pairs</source>
        <translation>&amp;Guider til par</translation>
    </message>
    <message>
        <source>absent %1</source>
        <extracomment>A refusal of the Absent field: %1 the refusal (&quot;7@9: round 9 is not in the movement&quot;)</extracomment>
        <translation>fraværende %1</translation>
    </message>
    <message>
        <source>present %1</source>
        <extracomment>A refusal of the Present field: %1 the refusal</extracomment>
        <translation>til stede %1</translation>
    </message>
    <message>
        <source>cards for tables &quot;%2&quot;: %1</source>
        <extracomment>A refusal of the Cards for Tables field: %2 the list typed, %1 the refusal</extracomment>
        <translation>kort til borde &quot;%2&quot;: %1</translation>
    </message>
    <message>
        <source>guides for pairs &quot;%2&quot;: %1</source>
        <extracomment>A refusal of the Guides for Pairs field: %2 the list typed, %1 the refusal</extracomment>
        <translation>guider til par &quot;%2&quot;: %1</translation>
    </message>
    <message>
        <source>No card differs from the movement printed at %1: nothing printed</source>
        <extracomment>%1 is the time the movement was printed (&quot;20:15&quot;)</extracomment>
        <translation>Intet kort afviger fra flytteplanen udskrevet kl. %1: intet udskrevet</translation>
    </message>
</context>
<context>
    <name>ostrana::LibraryChoice</name>
    <message>
        <source>one</source>
        <translation>én</translation>
    </message>
    <message>
        <source>A, B...</source>
        <translation>A, B...</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Spring</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Relæ</translation>
    </message>
    <message>
        <source>last round</source>
        <translation>sidste runde</translation>
    </message>
    <message>
        <source>&amp;Family</source>
        <translation>&amp;Type</translation>
    </message>
    <message>
        <source>&amp;Tables</source>
        <translation>&amp;Borde</translation>
    </message>
    <message>
        <source>&amp;Sections</source>
        <translation>&amp;Rækker</translation>
    </message>
    <message>
        <source>&amp;Letters</source>
        <translation>Bogst&amp;aver</translation>
    </message>
    <message>
        <source>&amp;Even Tables</source>
        <translation>&amp;Lige antal borde</translation>
    </message>
    <message>
        <source>&amp;Missing Pair</source>
        <translation>&amp;Manglende par</translation>
    </message>
    <message>
        <source>&amp;Arrow-Switch</source>
        <translation>&amp;Pileskift</translation>
    </message>
    <message>
        <source>The arrow-switch rounds are round numbers such as 7,8, or auto: %1 is not a round</source>
        <extracomment>%1 is the item typed, in quotes</extracomment>
        <translation>Pileskiftrunderne er rundenumre som 7,8 eller auto: %1 er ikke en runde</translation>
    </message>
    <message>
        <source>The sections are table counts such as 7,8: %1 is not one</source>
        <extracomment>%1 is the item typed, in quotes</extracomment>
        <translation>Rækkerne angives som antal borde, fx 7,8: %1 er ikke et antal</translation>
    </message>
    <message>
        <source>A game has at most %1 sections, not %2</source>
        <translation>En turnering har højst %1 rækker, ikke %2</translation>
    </message>
    <message numerus="yes">
        <source>There is no %1 of %2 tables: the library has %3 to %4 tables, an odd number or a half table below one</source>
        <extracomment>%1 the movement&apos;s family (&quot;Mitchell&quot;), %2 the tables asked for (&quot;1&quot;, &quot;2½&quot;), counted by %n, %3 to %4 the tables the library has</extracomment>
        <translation>
            <numerusform>Der er ingen %1 med %2 bord: biblioteket har %3 til %4 borde, et ulige antal eller et halvt bord under et ulige antal</numerusform>
            <numerusform>Der er ingen %1 med %2 borde: biblioteket har %3 til %4 borde, et ulige antal eller et halvt bord under et ulige antal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There is no %1 of %2 tables: the library has %3 to %4 tables</source>
        <translation>
            <numerusform>Der er ingen %1 med %2 bord: biblioteket har %3 til %4 borde</numerusform>
            <numerusform>Der er ingen %1 med %2 borde: biblioteket har %3 til %4 borde</numerusform>
        </translation>
    </message>
    <message>
        <source>A section&apos;s letters are at most %1 characters: %2 is longer</source>
        <extracomment>%1 the most characters, %2 the letters typed, in quotes</extracomment>
        <translation>En rækkes bogstaver er højst %1 tegn: %2 er længere</translation>
    </message>
    <message>
        <source>Give the letters of each of the %1 sections, or none: %2 gives %3</source>
        <extracomment>%1 the sections, %2 the letters typed, in quotes, %3 how many they are</extracomment>
        <translation>Angiv bogstaverne for hver af de %1 rækker, eller ingen: %2 giver %3</translation>
    </message>
    <message>
        <source>of section %1</source>
        <extracomment>After a movement&apos;s name in a refusal (&quot;There is no round 9 to switch: the 7 Table Mitchell Movement of section 2 has 7 rounds&quot;): %1 the section&apos;s place in the game</extracomment>
        <translation>i række %1</translation>
    </message>
    <message numerus="yes">
        <source>There is no round %1 to switch: the %2%3 has %n rounds</source>
        <extracomment>%1 the round typed, %2 the movement&apos;s name, %3 nothing or &quot; of section 2&quot;, %n the movement&apos;s rounds</extracomment>
        <translation>
            <numerusform>Der er ingen runde %1 at skifte: %2%3 har %n runde</numerusform>
            <numerusform>Der er ingen runde %1 at skifte: %2%3 har %n runder</numerusform>
        </translation>
    </message>
    <message>
        <source>N/S</source>
        <translation>N-S</translation>
    </message>
    <message>
        <source>E/W</source>
        <translation>Ø-V</translation>
    </message>
    <message>
        <source>The sections&apos; tables are given under Sections</source>
        <translation>Rækkernes borde angives under Rækker</translation>
    </message>
    <message>
        <source>Only a Mitchell of an even number of tables has a skip or a relay</source>
        <translation>Kun en Mitchell med lige antal borde har spring eller relæ</translation>
    </message>
    <message>
        <source>A hesitation Mitchell&apos;s half table lacks N/S pair 1</source>
        <translation>En hesitation-Mitchells halve bord mangler N-S-par 1</translation>
    </message>
    <message>
        <source>Only a half-table Mitchell lacks a pair</source>
        <translation>Kun en Mitchell med halvt bord mangler et par</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>The rounds in which N/S play the E/W hands: 7,8, or auto</source>
        <translation>Runderne, hvor N-S spiller Ø-V&apos;s kort: 7,8 eller auto</translation>
    </message>
    <message>
        <source>A Howell has one winner already</source>
        <translation>En Howell har allerede én vinder</translation>
    </message>
</context>
<context>
    <name>ostrana::MainWindow</name>
    <message>
        <source>Printer Setup</source>
        <translation>Printeropsætning</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Settings are not kept: neither HOME nor XDG_CONFIG_HOME names a folder for them</source>
        <translation>Indstillingerne gemmes ikke: hverken HOME eller XDG_CONFIG_HOME angiver en mappe til dem</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a folder, a pipe or a device): choose another name for the PDF file</source>
        <extracomment>%1 is the file name typed in the print dialog</extracomment>
        <translation>%1 er ikke en almindelig fil (det er en mappe, en pipe eller en enhed): vælg et andet navn til PDF-filen</translation>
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
        <translation>Flytteplan</translation>
    </message>
    <message>
        <source>Set Up Printer</source>
        <translation>Opsæt printer</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Eksempel</translation>
    </message>
    <message>
        <source>Preview Guides</source>
        <translation>Eksempel på guider</translation>
    </message>
    <message>
        <source>Card Language</source>
        <translation>Kortsprog</translation>
    </message>
    <message>
        <source>The language the cards, the guides and the master sheet are printed in</source>
        <translation>Sproget, som bordkort, guidekort og oversigt udskrives på</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Forløb</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Howell Movement</source>
        <translation>Howell-turnering</translation>
    </message>
    <message>
        <source>Number of Tables</source>
        <translation>Antal borde</translation>
    </message>
    <message>
        <source>Number of Rounds</source>
        <translation>Antal runder</translation>
    </message>
    <message>
        <source>Boards Per Table</source>
        <translation>Spil pr. bord</translation>
    </message>
    <message>
        <source>%1 Boards  %2 Table Cards</source>
        <extracomment>Under the Howell&apos;s numbers: the boards played and the cards printed</extracomment>
        <translation>%1 spil  %2 bordkort</translation>
    </message>
    <message>
        <source>Print Set</source>
        <translation>Udskriv sæt</translation>
    </message>
    <message>
        <source>Print Guides</source>
        <translation>Udskriv guider</translation>
    </message>
    <message>
        <source>Mitchell Movement</source>
        <translation>Mitchell-turnering</translation>
    </message>
    <message>
        <source>Print 1 Card</source>
        <translation>Udskriv 1 kort</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Række</translation>
    </message>
    <message numerus="yes">
        <source>%n Cards</source>
        <extracomment>The Mitchell&apos;s cards to print, one a table</extracomment>
        <translation>
            <numerusform>%n kort</numerusform>
            <numerusform>%n kort</numerusform>
        </translation>
    </message>
    <message>
        <source>Boards Per Round</source>
        <translation>Spil pr. runde</translation>
    </message>
    <message>
        <source>Even Tables</source>
        <extracomment>The choice, for an even number of tables, of a skip or a relay</extracomment>
        <translation>Lige antal borde</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Spring</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Relæ</translation>
    </message>
    <message>
        <source>Open Movement...</source>
        <translation>Åbn flytteplan...</translation>
    </message>
    <message>
        <source>Open Movement</source>
        <translation>Åbn flytteplan</translation>
    </message>
    <message>
        <source>Check of the movement file</source>
        <translation>Kontrol af filen med flytteplan</translation>
    </message>
    <message>
        <source>Open a movement file (CSV), or drop one on the window: what its check finds, or why it cannot be printed, is shown here.</source>
        <translation>Åbn en fil med flytteplan (CSV), eller slip en på vinduet: hvad kontrollen finder, eller hvorfor den ikke kan udskrives, vises her.</translation>
    </message>
    <message>
        <source>Print Changes</source>
        <translation>Udskriv ændringer</translation>
    </message>
    <message>
        <source>Printing the guides</source>
        <translation>Udskriver guiderne</translation>
    </message>
    <message>
        <source>Printing the cards</source>
        <translation>Udskriver kortene</translation>
    </message>
    <message>
        <source>Drawing the preview of the guides</source>
        <translation>Tegner eksemplet på guiderne</translation>
    </message>
    <message>
        <source>Drawing the preview of the cards</source>
        <translation>Tegner eksemplet på kortene</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n pages drawn…</source>
        <extracomment>%1 is what is drawn (&quot;Printing the guides&quot;), %n the pages drawn so far</extracomment>
        <translation>
            <numerusform>%1: %n side tegnet…</numerusform>
            <numerusform>%1: %n sider tegnet…</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>%1 says what printed where, %2 the time it printed (&quot;14:05&quot;)</extracomment>
        <translation>%1 kl. %2</translation>
    </message>
    <message>
        <source>  Ostrana Rev %1</source>
        <translation>  Ostrana version %1</translation>
    </message>
    <message>
        <source>%1 Boards   %2 Table Cards</source>
        <translation>%1 spil   %2 bordkort</translation>
    </message>
    <message>
        <source>Nothing has been printed from the Movement page yet: Print Changes prints the cards that differ from what it printed last</source>
        <translation>Intet er udskrevet fra siden Flytteplan endnu: Udskriv ændringer udskriver de kort, der er anderledes end det, den sidst udskrev</translation>
    </message>
    <message>
        <source>The movement chosen cannot be printed: %1</source>
        <extracomment>%1 says why the library makes no such movement</extracomment>
        <translation>Den valgte flytteplan kan ikke udskrives: %1</translation>
    </message>
    <message>
        <source>%1 is not a movement that can be printed: the Movement page says why</source>
        <extracomment>%1 is the movement file&apos;s name</extracomment>
        <translation>%1 er ikke en flytteplan, der kan udskrives: siden Flytteplan siger hvorfor</translation>
    </message>
    <message>
        <source>The evening&apos;s changes cannot be made: the Movement page says why</source>
        <translation>Aftenens ændringer kan ikke laves: siden Flytteplan siger hvorfor</translation>
    </message>
    <message>
        <source>The movement chosen cannot be printed: the page says why</source>
        <translation>Den valgte flytteplan kan ikke udskrives: siden siger hvorfor</translation>
    </message>
    <message>
        <source>The file is not a movement that can be printed</source>
        <translation>Filen er ikke en flytteplan, der kan udskrives</translation>
    </message>
    <message>
        <source>The evening&apos;s changes cannot be made: the page says why</source>
        <translation>Aftenens ændringer kan ikke laves: siden siger hvorfor</translation>
    </message>
    <message>
        <source>The cards that differ from the movement printed at %1, with a new master sheet</source>
        <extracomment>%1 is the time the movement printed (&quot;14:05&quot;)</extracomment>
        <translation>De kort, der er anderledes end flytteplanen udskrevet kl. %1, med en ny oversigt</translation>
    </message>
    <message>
        <source>Print a set or the guides first: this prints the cards that differ from them</source>
        <translation>Udskriv først et sæt eller guiderne: dette udskriver de kort, der er anderledes end dem</translation>
    </message>
    <message>
        <source>Movement file: %1</source>
        <translation>Fil med flytteplan: %1</translation>
    </message>
    <message>
        <source>No movement: the choice is not one</source>
        <translation>Ingen flytteplan: valget findes ikke</translation>
    </message>
    <message>
        <source>Movement: %1</source>
        <translation>Flytteplan: %1</translation>
    </message>
    <message>
        <source>Movement files (*.csv);;All files (*)</source>
        <translation>Filer med flytteplan (*.csv);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vis udskrift</translation>
    </message>
    <message>
        <source>&amp;Large Print</source>
        <translation>&amp;Stor skrift</translation>
    </message>
    <message>
        <source>The guide cards and the starting places sheet in type at least 30% larger, a card to half a page</source>
        <translation>Guidekortene og startlisten med mindst 30 % større skrift, et kort pr. halve side</translation>
    </message>
    <message>
        <source>%1 gives no names for the movement: the Movement page says why, or Clear Names prints the guides without names</source>
        <extracomment>%1 is the names file&apos;s name</extracomment>
        <translation>%1 giver ingen navne til flytteplanen: siden Flytteplan siger hvorfor, eller Ryd navne udskriver guiderne uden navne</translation>
    </message>
    <message>
        <source>The names file gives no names for the movement: the page says why, or Clear Names</source>
        <translation>Navnefilen giver ingen navne til flytteplanen: siden siger hvorfor, eller Ryd navne</translation>
    </message>
    <message>
        <source>Open Names</source>
        <translation>Åbn navne</translation>
    </message>
    <message>
        <source>Names files (*.csv);;All files (*)</source>
        <translation>Navnefiler (*.csv);;Alle filer (*)</translation>
    </message>
    <message>
        <source>the printers cannot be reached: the program has none.</source>
        <translation>printerne kan ikke nås: programmet har ingen.</translation>
    </message>
    <message>
        <source>the printers cannot be reached.</source>
        <translation>printerne kan ikke nås.</translation>
    </message>
</context>
<context>
    <name>ostrana::NamesChoice</name>
    <message>
        <source>%1: there is no movement whose pairs it names</source>
        <extracomment>%1 is the names file&apos;s name</extracomment>
        <translation>%1: der er ingen flytteplan, hvis par den navngiver</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>Pair %1: %2</source>
        <translation>Par %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n pairs named</source>
        <extracomment>%1 is the names file&apos;s name, %n the pairs it names</extracomment>
        <translation>
            <numerusform>%1: %n par navngivet</numerusform>
            <numerusform>%1: %n par navngivet</numerusform>
        </translation>
    </message>
    <message>
        <source>Open &amp;Names...</source>
        <translation>Åbn &amp;navne...</translation>
    </message>
    <message>
        <source>Open Names</source>
        <translation>Åbn navne</translation>
    </message>
    <message>
        <source>The players&apos; names of the pairs (CSV: pair and names, or player1 and player2): the guide cards carry them, and a starting places sheet follows the guides</source>
        <translation>Spillernes navne for parrene (CSV: pair og names, eller player1 og player2): guidekortene viser dem, og en startliste følger efter guiderne</translation>
    </message>
    <message>
        <source>Clear Names</source>
        <translation>Ryd navne</translation>
    </message>
    <message>
        <source>The guides print pair numbers alone</source>
        <translation>Guiderne udskriver kun parnumre</translation>
    </message>
    <message>
        <source>Players&apos; names</source>
        <translation>Spillernes navne</translation>
    </message>
    <message>
        <source>Open a names file for the players&apos; names on the guides.</source>
        <translation>Åbn en navnefil med spillernes navne til guiderne.</translation>
    </message>
</context>
<context>
    <name>ostrana::SpinEdit</name>
    <message>
        <source>Increase</source>
        <translation>Forøg</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Formindsk</translation>
    </message>
</context>
</TS>
