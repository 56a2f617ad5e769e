<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Card</name>
    <message>
        <source>Table</source>
        <extracomment>In each corner of a table card, above or below the table number. Short: it is set in large type in the corner</extracomment>
        <translation>Stół</translation>
    </message>
    <message>
        <source>SOUTH</source>
        <extracomment>A seat name on a table card, in large capitals along the edge where that player sits</extracomment>
        <translation>POŁUDNIE</translation>
    </message>
    <message>
        <source>EAST</source>
        <translation>WSCHÓD</translation>
    </message>
    <message>
        <source>NORTH</source>
        <translation>PÓŁNOC</translation>
    </message>
    <message>
        <source>WEST</source>
        <translation>ZACHÓD</translation>
    </message>
    <message>
        <source>Round</source>
        <extracomment>A column head of the table&apos;s schedule: the round&apos;s number</extracomment>
        <translation>Runda</translation>
    </message>
    <message>
        <source>N/S</source>
        <extracomment>The North-South pair: a column head, and the seat in a move (&quot;Go Next to Table 5 N/S&quot;). Keep it short</extracomment>
        <translation>NS</translation>
    </message>
    <message>
        <source>E/W</source>
        <extracomment>The East-West pair: a column head, and the seat in a move (&quot;Go Next to Table 5 E/W&quot;). Keep it short</extracomment>
        <translation>WE</translation>
    </message>
    <message>
        <source>Boards</source>
        <extracomment>A column head: the boards played in the round</extracomment>
        <translation>Rozdania</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Over the columns that say where the pairs and the boards go for the next round</extracomment>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>%1 Relay</source>
        <extracomment>A Howell round&apos;s boards in the schedule when another table plays them too: %1 is the boards, &quot;1-2&quot;</extracomment>
        <translation>%1 wspólne</translation>
    </message>
    <message>
        <source>Printed using Ostrana Rev %1</source>
        <extracomment>Under the title of a Howell card: %1 is the version, &quot;1.4.0&quot;</extracomment>
        <translation>Wydrukowano programem Ostrana, wersja %1</translation>
    </message>
    <message>
        <source>Section %1</source>
        <extracomment>Under the title of a card or guide of a game of sections: %1 is the section&apos;s letters, &quot;B&quot;</extracomment>
        <translation>Sektor %1</translation>
    </message>
    <message>
        <source>Section</source>
        <extracomment>Over a Mitchell card&apos;s section letters, in large type</extracomment>
        <translation>Sektor</translation>
    </message>
    <message>
        <source>Stay</source>
        <extracomment>Where a pair goes next, in a round&apos;s row: it stays at its seat</extracomment>
        <translation>Zostaje</translation>
    </message>
    <message>
        <source>Stay, sit %1</source>
        <extracomment>In a round&apos;s row: the pair stays at the table and turns round to the other seat, %1 &quot;N/S&quot; or &quot;E/W&quot;</extracomment>
        <translation>Zostaje, siada %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>In a round&apos;s row: where the pair goes next, %1 the table, %2 the seat &quot;N/S&quot; or &quot;E/W&quot;: &quot;5 E/W&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Sit out</source>
        <extracomment>The pair sits out the next round (a round&apos;s row; the boards column of a round the table has one pair)</extracomment>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Stay, sit out</source>
        <extracomment>In a round&apos;s row: the pair sits out the next round where it is</extracomment>
        <translation>Zostaje, pauza</translation>
    </message>
    <message>
        <source>Sit out at %1 %2</source>
        <extracomment>In a round&apos;s row: the pair sits out the next round at %1 the table, %2 the seat: &quot;Sit out at 1 E/W&quot;</extracomment>
        <translation>Pauza przy %1 %2</translation>
    </message>
    <message>
        <source>Remain Stationary</source>
        <extracomment>On the seat sides, in small type along the edge: the pair stays at this table all the game</extracomment>
        <translation>Zostajecie przy tym stole</translation>
    </message>
    <message>
        <source>Remain Here - Switch Seats as Indicated</source>
        <extracomment>On the seat sides of a stationary pair whose schedule turns it round in some rounds</extracomment>
        <translation>Zostajecie przy stole, zmiana miejsc jak podano</translation>
    </message>
    <message>
        <source>Go Next to Table %1</source>
        <extracomment>On the seat sides: after every round the pair goes to table %1, seated as its schedule says</extracomment>
        <translation>Dalej do stołu %1</translation>
    </message>
    <message>
        <source>Go Next to Table %1 %2</source>
        <extracomment>On the seat sides: after every round the pair goes to table %1, seat %2 &quot;N/S&quot; or &quot;E/W&quot;</extracomment>
        <translation>Dalej do stołu %1 %2</translation>
    </message>
    <message>
        <source>Remain Here and Sit %1</source>
        <extracomment>On the seat sides: the pair stays and turns round to seat %1, &quot;N/S&quot; or &quot;E/W&quot;</extracomment>
        <translation>Zostajecie i siadacie %1</translation>
    </message>
    <message>
        <source>Sit Out the Next Round</source>
        <extracomment>On the seat sides: the pair sits out the round after each one</extracomment>
        <translation>Po każdej rundzie pauza</translation>
    </message>
    <message>
        <source>Remain Here and Sit Out</source>
        <extracomment>On the seat sides: the pair sits out the next round at this table</extracomment>
        <translation>Zostajecie i pauzujecie</translation>
    </message>
    <message>
        <source>Sit Out Next at Table %1 %2</source>
        <extracomment>On the seat sides: the pair sits out the next round at table %1, seat %2 &quot;N/S&quot; or &quot;E/W&quot;</extracomment>
        <translation>Dalej pauza przy stole %1 %2</translation>
    </message>
    <message>
        <source>Next Table: See Each Round</source>
        <extracomment>On the seat sides when the pair&apos;s move changes from round to round: each round&apos;s row gives it</extracomment>
        <translation>Następny stół: patrz każda runda</translation>
    </message>
    <message>
        <source>Boards stay</source>
        <extracomment>Where the table&apos;s boards go next, in a round&apos;s row: they stay at the table</extracomment>
        <translation>Rozdania zostają</translation>
    </message>
    <message>
        <source>Stand</source>
        <extracomment>In a round&apos;s row: the boards go to the stand (the boards no table plays in the round)</extracomment>
        <translation>Stolik rozdań</translation>
    </message>
    <message>
        <source>%1 stay</source>
        <extracomment>In a round&apos;s row, for boards that go more than one way: %1 the boards, &quot;1-2&quot;, stay at the table</extracomment>
        <translation>%1 zostają</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>In a round&apos;s row: %1 the boards, &quot;5-6&quot;, go to %2 the tables, &quot;7&quot; or &quot;1 and 8&quot;
----------
On the master sheet: %1 the boards, &quot;5-6&quot;, go to %2 the tables, &quot;7&quot;</extracomment>
        <translation>%1 do %2</translation>
    </message>
    <message>
        <source>%1 to the stand</source>
        <extracomment>In a round&apos;s row: %1 the boards, &quot;17-18&quot;, go to the stand</extracomment>
        <translation>%1 na stolik rozdań</translation>
    </message>
    <message>
        <source>stay</source>
        <extracomment>On the master sheet under a table&apos;s boards, as short as a cell needs: the boards stay</extracomment>
        <translation>zostają</translation>
    </message>
    <message>
        <source>to stand</source>
        <extracomment>On the master sheet: the boards go to the stand</extracomment>
        <translation>na stolik</translation>
    </message>
    <message>
        <source>to %1</source>
        <extracomment>On the master sheet: the boards go to %1 the tables, &quot;7&quot; or &quot;1 and 8&quot;</extracomment>
        <translation>do %1</translation>
    </message>
    <message>
        <source>%1 to stand</source>
        <extracomment>On the master sheet: %1 the boards, &quot;5-6&quot;, go to the stand</extracomment>
        <translation>%1 na stolik</translation>
    </message>
    <message>
        <source>The boards stay at this table.</source>
        <extracomment>In a card&apos;s centre, where the boards go after every round</extracomment>
        <translation>Rozdania zostają przy tym stole.</translation>
    </message>
    <message>
        <source>After each round the boards go to the stand.</source>
        <translation>Po każdej rundzie rozdania idą na stolik rozdań.</translation>
    </message>
    <message>
        <source>After each round the boards go to Table %1.</source>
        <extracomment>In a card&apos;s centre: %1 is the table</extracomment>
        <translation>Po każdej rundzie rozdania idą do stołu %1.</translation>
    </message>
    <message>
        <source>After each round the boards go to Tables %1, which share them.</source>
        <extracomment>In a card&apos;s centre: %1 lists the tables, &quot;6 and 7&quot;</extracomment>
        <translation>Po każdej rundzie rozdania idą do stołów %1, które grają je wspólnie.</translation>
    </message>
    <message>
        <source>Shared with table %1</source>
        <extracomment>Under a round&apos;s row: the round&apos;s boards are played at %1 the other table too</extracomment>
        <translation>Wspólne ze stołem %1</translation>
    </message>
    <message>
        <source>Shared with tables %1</source>
        <extracomment>Under a round&apos;s row: %1 lists the other tables, &quot;5 and 6&quot;</extracomment>
        <translation>Wspólne ze stołami %1</translation>
    </message>
    <message>
        <source>%1 shared with table %2</source>
        <extracomment>Under a round&apos;s row: %1 the boards, &quot;5-6&quot;, are played at %2 the other table too</extracomment>
        <translation>%1 wspólne ze stołem %2</translation>
    </message>
    <message>
        <source>%1 shared with tables %2</source>
        <translation>%1 wspólne ze stołami %2</translation>
    </message>
    <message>
        <source>Every round the boards are shared with Table %1.</source>
        <extracomment>In a card&apos;s centre: %1 is the other table</extracomment>
        <translation>W każdej rundzie rozdania są wspólne ze stołem %1.</translation>
    </message>
    <message>
        <source>Every round the boards are shared with Tables %1.</source>
        <extracomment>In a card&apos;s centre: %1 lists the other tables, &quot;5 and 6&quot;</extracomment>
        <translation>W każdej rundzie rozdania są wspólne ze stołami %1.</translation>
    </message>
    <message>
        <source>From the stand</source>
        <extracomment>Under a round&apos;s row: the round&apos;s boards come from the stand</extracomment>
        <translation>Ze stolika rozdań</translation>
    </message>
    <message>
        <source>%1 from the stand</source>
        <extracomment>Under a round&apos;s row: %1 the boards, &quot;5-6&quot;, come from the stand</extracomment>
        <translation>%1 ze stolika rozdań</translation>
    </message>
    <message>
        <source>From round 2 on, the boards come from the stand.</source>
        <translation>Od rundy 2 rozdania przychodzą ze stolika rozdań.</translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are not played.</source>
        <extracomment>Under a round&apos;s row where nobody plays: %1 the boards, &quot;9-12&quot;, counted by %n</extracomment>
        <translation>
            <numerusform>Rozdanie %1 nie jest grane.</numerusform>
            <numerusform>Rozdania %1 nie są grane.</numerusform>
            <numerusform>Rozdania %1 nie są grane.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are not played: they stay here.</source>
        <translation>
            <numerusform>Rozdanie %1 nie jest grane: zostaje tutaj.</numerusform>
            <numerusform>Rozdania %1 nie są grane: zostają tutaj.</numerusform>
            <numerusform>Rozdania %1 nie są grane: zostają tutaj.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are not played: put them on the stand.</source>
        <translation>
            <numerusform>Rozdanie %1 nie jest grane: połóż je na stoliku rozdań.</numerusform>
            <numerusform>Rozdania %1 nie są grane: połóż je na stoliku rozdań.</numerusform>
            <numerusform>Rozdania %1 nie są grane: połóż je na stoliku rozdań.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are not played: pass them to Table %2.</source>
        <extracomment>%1 the boards, &quot;9-12&quot;, counted by %n; %2 is the table they go to</extracomment>
        <translation>
            <numerusform>Rozdanie %1 nie jest grane: podaj je do stołu %2.</numerusform>
            <numerusform>Rozdania %1 nie są grane: podaj je do stołu %2.</numerusform>
            <numerusform>Rozdania %1 nie są grane: podaj je do stołu %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are not played: pass them to Tables %2.</source>
        <extracomment>%1 the boards, &quot;9-12&quot;, counted by %n; %2 lists the tables they go to, &quot;2 and 3&quot;</extracomment>
        <translation>
            <numerusform>Rozdanie %1 nie jest grane: podaj je do stołów %2.</numerusform>
            <numerusform>Rozdania %1 nie są grane: podaj je do stołów %2.</numerusform>
            <numerusform>Rozdania %1 nie są grane: podaj je do stołów %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are not played: %2.</source>
        <extracomment>%1 the boards, &quot;9-12&quot;, counted by %n; %2 where each part goes, &quot;9-10 to 7; 11-12 stay&quot;</extracomment>
        <translation>
            <numerusform>Rozdanie %1 nie jest grane: %2.</numerusform>
            <numerusform>Rozdania %1 nie są grane: %2.</numerusform>
            <numerusform>Rozdania %1 nie są grane: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are played at Table %2.</source>
        <extracomment>Under a round&apos;s row where nobody plays: %1 the boards, counted by %n, are played at table %2</extracomment>
        <translation>
            <numerusform>Rozdanie %1 jest grane przy stole %2.</numerusform>
            <numerusform>Rozdania %1 są grane przy stole %2.</numerusform>
            <numerusform>Rozdania %1 są grane przy stole %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are played at Tables %2.</source>
        <extracomment>%1 the boards, counted by %n; %2 lists the tables, &quot;1 and 2&quot;</extracomment>
        <translation>
            <numerusform>Rozdanie %1 jest grane przy stołach %2.</numerusform>
            <numerusform>Rozdania %1 są grane przy stołach %2.</numerusform>
            <numerusform>Rozdania %1 są grane przy stołach %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Arrow-switch: N/S play the E/W hands</source>
        <extracomment>Under a round&apos;s row: in this round the N/S pair plays the E/W cards</extracomment>
        <translation>Zamiana kierunków: NS grają karty WE</translation>
    </message>
    <message>
        <source>Skip: %1 pairs skip a table</source>
        <extracomment>Under a round&apos;s row: after it the pairs of %1, &quot;N/S&quot; or &quot;E/W&quot;, go one table further</extracomment>
        <translation>Przeskok: pary %1 przeskakują jeden stół</translation>
    </message>
    <message>
        <source>The moves of table %1 are not the same after every round, as a Howell card tells them</source>
        <extracomment>A refusal: %1 is the table; the movement is not a Howell whose moves a card tells once</extracomment>
        <translation>Przejścia stołu %1 nie są takie same po każdej rundzie, jak podaje je karta Howella</translation>
    </message>
    <message>
        <source>The movement has no sections</source>
        <translation>Ruch nie ma sektorów</translation>
    </message>
    <message>
        <source>Section %1 of the movement has no tables</source>
        <extracomment>A refusal: %1 is the section&apos;s letters</extracomment>
        <translation>Sektor %1 ruchu nie ma stołów</translation>
    </message>
    <message>
        <source>Section text &quot;%1&quot; is longer than %2 characters</source>
        <extracomment>A refusal: %1 the letters given, %2 the most letters a section may have</extracomment>
        <translation>Tekst sektora „%1” ma więcej niż %2 znaków</translation>
    </message>
    <message>
        <source>the table card of table %1 does not fit the page, even in %2-point type: its rounds are wider than the page</source>
        <extracomment>A refusal, one clause after &quot;ostrana: &quot;: %1 the table, %2 the smallest size of type in points</extracomment>
        <translation>karta stołu %1 nie mieści się na stronie nawet czcionką %2 pt: jej rundy są szersze niż strona</translation>
    </message>
    <message>
        <source>the table card of table %1, %3 does not fit the page, even in %2-point type: its rounds are wider than the page</source>
        <extracomment>The same in a game of sections: %3 is &quot;Section B&quot;</extracomment>
        <translation>karta stołu %1, %3 nie mieści się na stronie nawet czcionką %2 pt: jej rundy są szersze niż strona</translation>
    </message>
    <message>
        <source>the table card of table %1 does not fit the page, even in %2-point type: its rounds are taller than the page</source>
        <translation>karta stołu %1 nie mieści się na stronie nawet czcionką %2 pt: jej rundy są wyższe niż strona</translation>
    </message>
    <message>
        <source>the table card of table %1, %3 does not fit the page, even in %2-point type: its rounds are taller than the page</source>
        <translation>karta stołu %1, %3 nie mieści się na stronie nawet czcionką %2 pt: jej rundy są wyższe niż strona</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <extracomment>A failure: the printer chosen (a print queue, a PDF file, a preview) cannot take the job</extracomment>
        <translation>Wybrana drukarka jest nieprawidłowa</translation>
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
        <translation>%1 do %2</translation>
    </message>
    <message>
        <source>1 alone</source>
        <extracomment>The only round, table or pair of a section, after &quot;whose rounds are&quot;</extracomment>
        <translation>tylko 1</translation>
    </message>
    <message>
        <source>the movement</source>
        <extracomment>Where a round, table or pair is not, in a movement of one section</extracomment>
        <translation>ruch</translation>
    </message>
    <message>
        <source>section %1</source>
        <extracomment>Where a round, table or pair is not, in a movement of several sections: %1 its name</extracomment>
        <translation>sektor %1</translation>
    </message>
    <message>
        <source>pair %1</source>
        <extracomment>In the middle of a sentence: %1 a pair as the director writes it (&quot;7&quot;, &quot;7NS&quot;)</extracomment>
        <translation>para %1</translation>
    </message>
    <message>
        <source>table %1</source>
        <extracomment>In the middle of a sentence: %1 a table</extracomment>
        <translation>stół %1</translation>
    </message>
    <message>
        <source>tables %1</source>
        <extracomment>In the middle of a sentence: %1 tables as the director wrote them (&quot;3-5&quot;)</extracomment>
        <translation>stoły %1</translation>
    </message>
    <message>
        <source>the movement has no sections</source>
        <translation>ruch nie ma sektorów</translation>
    </message>
    <message>
        <source>section %1 is not in the movement: its sections are %2</source>
        <extracomment>%1 a section&apos;s name, %2 the sections listed (&quot;A and B&quot;)</extracomment>
        <translation>sektora %1 nie ma w ruchu: jego sektory to %2</translation>
    </message>
    <message>
        <source>%1 is in no section of the movement</source>
        <extracomment>%1 &quot;pair 7&quot;, &quot;table 9&quot; or &quot;tables 3-5&quot;</extracomment>
        <translation>%1 nie jest w żadnym sektorze ruchu</translation>
    </message>
    <message>
        <source>%1 is in sections %2: name its section, as %3</source>
        <extracomment>%1 &quot;pair 7&quot;, &quot;table 9&quot; or &quot;tables 3-5&quot;, %2 the sections listed (&quot;A and B&quot;), %3 how to write it (&quot;A:7&quot;)</extracomment>
        <translation>%1 jest w sektorach %2: podaj sektor, np. %3</translation>
    </message>
    <message>
        <source>pair %1 is in a two-winner section: name its line, as %2 or %3</source>
        <extracomment>%2 and %3 as the director writes them (&quot;7NS&quot;, &quot;7EW&quot;)</extracomment>
        <translation>para %1 jest w sektorze z dwoma klasyfikacjami: podaj jej linię, np. %2 lub %3</translation>
    </message>
    <message>
        <source>pair %1 names a line, but section %2 has one winner: name the pair as %3</source>
        <extracomment>%1 as written (&quot;7NS&quot;), %2 a section&apos;s name, %3 the pair&apos;s number</extracomment>
        <translation>para %1 podaje linię, ale sektor %2 ma jedną klasyfikację: podaj parę jako %3</translation>
    </message>
    <message>
        <source>pair %1 is not in %2</source>
        <extracomment>%2 &quot;the movement&quot; or &quot;section B&quot;</extracomment>
        <translation>pary %1 nie ma w: %2</translation>
    </message>
    <message>
        <source>pair %1 is not in %2, whose pairs are %3</source>
        <extracomment>%2 &quot;the movement&quot; or &quot;section B&quot;, %3 its pairs (&quot;1 to 8&quot;, &quot;1, 3 and 5&quot;)</extracomment>
        <translation>pary %1 nie ma w: %2, pary to %3</translation>
    </message>
    <message>
        <source>pair %1 is not in %2, and the pair its half table misses would be %3</source>
        <extracomment>%2 &quot;the movement&quot; or &quot;section B&quot;, %3 a pair (&quot;8&quot;)</extracomment>
        <translation>pary %1 nie ma w: %2, a para, której brakuje przy połowie stołu, to %3</translation>
    </message>
    <message>
        <source>pair %1 has no place in round %2: no %3 seat is free there</source>
        <extracomment>%3 the pair&apos;s line, &quot;N/S&quot; or &quot;E/W&quot;</extracomment>
        <translation>para %1 nie ma miejsca w rundzie %2: nie ma tam wolnego miejsca %3</translation>
    </message>
    <message>
        <source>pair %1 has no place in round %2: no pair sits out there</source>
        <translation>para %1 nie ma miejsca w rundzie %2: żadna para tam nie pauzuje</translation>
    </message>
    <message>
        <source>pair %1 has places at tables %2 in round %3 and takes only one: give it the rounds where one pair waits</source>
        <extracomment>%2 the tables listed (&quot;2 and 5&quot;)</extracomment>
        <translation>para %1 ma miejsca przy stołach %2 w rundzie %3, a zajmuje tylko jedno: podaj rundy, w których czeka jedna para</translation>
    </message>
    <message>
        <source>pair %1 would play against itself at table %2 in round %3</source>
        <translation>para %1 grałaby sama ze sobą przy stole %2 w rundzie %3</translation>
    </message>
    <message>
        <source>pair %1 is already at table %2 in round %3</source>
        <translation>para %1 już jest przy stole %2 w rundzie %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a pair and its rounds: write PAIR@ROUNDS, as 7@1, 7@6- or 7@1-2 (7NS@1 for a pair of a two-winner section)</source>
        <extracomment>%1 what the director wrote; PAIR@ROUNDS and the examples are typed as they are (NS, EW)</extracomment>
        <translation>„%1” to nie para i jej rundy: pisz PAIR@ROUNDS, np. 7@1, 7@6- lub 7@1-2 (7NS@1 dla pary z sektora z dwoma klasyfikacjami)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: rounds start at 1</source>
        <extracomment>%1 what the director wrote (&quot;7@0&quot;)</extracomment>
        <translation>„%1”: rundy zaczynają się od 1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the rounds run backwards: give the first round first</source>
        <extracomment>%1 what the director wrote (&quot;7@5-2&quot;)</extracomment>
        <translation>„%1”: rundy idą od tyłu: podaj najpierw pierwszą rundę</translation>
    </message>
    <message>
        <source>%1 is in no section of the movement: name the section it joins, as %2</source>
        <extracomment>%1 &quot;pair 8&quot;, %2 how to write it (&quot;A:8@3&quot;)</extracomment>
        <translation>%1 nie jest w żadnym sektorze ruchu: podaj sektor, do którego dołącza, np. %2</translation>
    </message>
    <message>
        <source>round %1 is not in %2, whose rounds are %3</source>
        <extracomment>%2 &quot;the movement&quot; or &quot;section B&quot;, %3 its rounds (&quot;1 to 7&quot;, &quot;1 and 2&quot;, &quot;1 alone&quot;)</extracomment>
        <translation>rundy %1 nie ma w: %2, rundy to %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a pair or pairs: write 7, 3-5 or, in a two-winner section, 7NS or 3-5EW</source>
        <extracomment>%1 what the director wrote; the examples are typed as they are (NS, EW)</extracomment>
        <translation>„%1” to nie para ani pary: pisz 7, 3-5 lub, w sektorze z dwoma klasyfikacjami, 7NS lub 3-5EW</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a table or tables: write 4 or 3-5</source>
        <extracomment>%1 what the director wrote</extracomment>
        <translation>„%1” to nie stół ani stoły: pisz 4 lub 3-5</translation>
    </message>
    <message>
        <source>table %1 is not in %2, whose tables are %3</source>
        <extracomment>%2 &quot;the movement&quot; or &quot;section B&quot;, %3 its tables (&quot;1 to 7&quot;, &quot;1 and 2&quot;, &quot;1 alone&quot;)</extracomment>
        <translation>stołu %1 nie ma w: %2, stoły to %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--check and --language cannot be used together: --check prints the findings alone</source>
        <translation>--check i --language nie mogą być użyte razem: --check drukuje tylko wyniki sprawdzenia</translation>
    </message>
    <message>
        <source>--movement and --language cannot be used together: --movement writes the movement file and prints nothing</source>
        <translation>--movement i --language nie mogą być użyte razem: --movement zapisuje plik ruchu i nic nie drukuje</translation>
    </message>
    <message>
        <source>unknown language %1: use one of %2</source>
        <extracomment>%1 is the code given, %2 the codes Ostrana has: &quot;en, nl, de, ...&quot;</extracomment>
        <translation>nieznany język %1: użyj jednego z %2</translation>
    </message>
    <message>
        <source>%1 to %2, or a half table %3 to %4 (or %5.5)</source>
        <extracomment>The numbers of tables a command takes: %1 to %2 whole tables, %3 to %4 half tables (&quot;2½&quot;), %5.5 the first half table written with a point</extracomment>
        <translation>%1 do %2 albo z połową stołu %3 do %4 (lub %5.5)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The end of the list of papers: %1 those before the last (&quot;A4, Letter&quot;), %2 the last</extracomment>
        <translation>%1 lub %2</translation>
    </message>
    <message>
        <source>--guides and --movement cannot be used together: choose one</source>
        <translation>--guides i --movement nie mogą być użyte razem: wybierz jedno</translation>
    </message>
    <message>
        <source>--movement and %1 cannot be used together: --movement writes the movement file and prints nothing</source>
        <extracomment>%1 is an option (&quot;--pdf&quot;)</extracomment>
        <translation>--movement i %1 nie mogą być użyte razem: --movement zapisuje plik ruchu i nic nie drukuje</translation>
    </message>
    <message>
        <source>--movement needs a file name, or - for standard output</source>
        <translation>--movement wymaga nazwy pliku albo - dla standardowego wyjścia</translation>
    </message>
    <message>
        <source>--guides and --single cannot be used together: the guides are of the whole movement</source>
        <translation>--guides i --single nie mogą być użyte razem: karty par są dla całego ruchu</translation>
    </message>
    <message>
        <source>%1 written to %2</source>
        <extracomment>%1 what the movement file holds (&quot;7 rounds of the movement for 4½ tables&quot;), %2 its path</extracomment>
        <translation>%1 zapisano do %2</translation>
    </message>
    <message>
        <source>standard output is closed</source>
        <translation>standardowe wyjście jest zamknięte</translation>
    </message>
    <message>
        <source>PDF</source>
        <extracomment>What a file holds, in &quot;give the PDF a file name&quot;</extracomment>
        <translation>PDF</translation>
    </message>
    <message>
        <source>the PDF</source>
        <extracomment>What is written, in &quot;cannot write the PDF to standard output: ...&quot;</extracomment>
        <translation>PDF</translation>
    </message>
    <message>
        <source>movement file</source>
        <extracomment>What a file holds, in &quot;give the movement file a file name&quot;</extracomment>
        <translation>plik ruchu</translation>
    </message>
    <message>
        <source>the movement</source>
        <extracomment>What is written, in &quot;cannot write the movement to standard output: ...&quot;</extracomment>
        <translation>ruch</translation>
    </message>
    <message>
        <source>cannot write %1 to standard output: %2</source>
        <extracomment>%1 what was to be written (&quot;the PDF&quot;), %2 why it was not (&quot;Broken pipe&quot;)</extracomment>
        <translation>nie można zapisać %1 na standardowe wyjście: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 the file&apos;s path, %2 why it was not written (&quot;the file is read-only&quot;)</extracomment>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>there are no printers</source>
        <translation>nie ma żadnych drukarek</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <extracomment>A line of --list-printers: %1 is the default printer&apos;s name</extracomment>
        <translation>%1 (domyślna)</translation>
    </message>
    <message>
        <source>%1: %2 tables, %3 pairs, %4 rounds of %5 boards, one winner. %6.</source>
        <extracomment>A line of &quot;ostrana movements&quot;: %1 the movement&apos;s name, %2 tables, %3 pairs, %4 rounds, %5 boards a round, %6 the movement&apos;s description</extracomment>
        <translation>%1 — stoły: %2, pary: %3, rundy: %4, rozdania na rundę: %5, jedna klasyfikacja. %6.</translation>
    </message>
    <message>
        <source>%1: %2 tables, %3 pairs, %4 rounds of %5 boards, two winners. %6.</source>
        <translation>%1 — stoły: %2, pary: %3, rundy: %4, rozdania na rundę: %5, dwie klasyfikacje. %6.</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <extracomment>%1 says which font stands in for which</extracomment>
        <translation>ostrzeżenie: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n rounds of the movement for %1 tables</source>
        <extracomment>What a movement file written holds: %n its rounds, %1 the tables (&quot;4½&quot;, &quot;7 and 8&quot;)</extracomment>
        <translation>
            <numerusform>%n runda ruchu (stoły: %1)</numerusform>
            <numerusform>%n rundy ruchu (stoły: %1)</numerusform>
            <numerusform>%n rund ruchu (stoły: %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rounds of the Mitchell movement for %1 tables</source>
        <translation>
            <numerusform>%n runda ruchu Mitchella (stoły: %1)</numerusform>
            <numerusform>%n rundy ruchu Mitchella (stoły: %1)</numerusform>
            <numerusform>%n rund ruchu Mitchella (stoły: %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>No card differs from %1: nothing printed</source>
        <extracomment>%1 is the movement file as first printed</extracomment>
        <translation>Żadna karta nie różni się od %1: nic nie wydrukowano</translation>
    </message>
    <message>
        <source>The movement of %1</source>
        <extracomment>What a movement file written holds: %1 the file it was read from</extracomment>
        <translation>Ruch z %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The end of a list: %1 the items before the last, %2 the last (&quot;howell and mitchell&quot;)</extracomment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>unknown option %1 (see ostrana --help)</source>
        <extracomment>%1 is the option as written (&quot;--colour&quot;)</extracomment>
        <translation>nieznana opcja %1 (zob. ostrana --help)</translation>
    </message>
    <message>
        <source>%1 (see ostrana --help)</source>
        <extracomment>%1 is Qt&apos;s own words for an option given without its value, or with one it takes none</extracomment>
        <translation>%1 (zob. ostrana --help)</translation>
    </message>
    <message>
        <source>%1 to %2%3</source>
        <extracomment>The numbers an option takes: %1 the least, %2 the most, %3 nothing or what they are for (&quot; for 4½ tables&quot;)</extracomment>
        <translation>%1 do %2%3</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number: use %3</source>
        <extracomment>%1 the option (&quot;--rounds&quot;), %2 the value given, %3 the numbers it takes (&quot;1 to 7&quot;)</extracomment>
        <translation>%1 %2 nie jest liczbą całkowitą: użyj %3</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3</source>
        <translation>%1 %2 jest poza zakresem %3</translation>
    </message>
    <message>
        <source>for %1 tables</source>
        <extracomment>What the numbers an option takes are for, after &quot;1 to 7&quot;: %1 the tables (&quot;4½&quot;, &quot;7 and 8&quot;)</extracomment>
        <translation>(stoły: %1)</translation>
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
            <numerusform>--section %1 podaje %n nazwę, a sektorów jest %2: podaj po jednej dla każdego, rozdzielone przecinkami</numerusform>
            <numerusform>--section %1 podaje %n nazwy, a sektorów jest %2: podaj po jednej dla każdego, rozdzielone przecinkami</numerusform>
            <numerusform>--section %1 podaje %n nazw, a sektorów jest %2: podaj po jednej dla każdego, rozdzielone przecinkami</numerusform>
        </translation>
    </message>
    <message>
        <source>--section %1 leaves a section without a name: give each one letter or more</source>
        <translation>--section %1 zostawia sektor bez nazwy: podaj każdemu co najmniej jedną literę</translation>
    </message>
    <message>
        <source>--section %1 names two sections %2: give each its own</source>
        <extracomment>%1 the names given (&quot;A,B,A&quot;), %2 the name given twice</extracomment>
        <translation>--section %1 nazywa dwa sektory %2: daj każdemu własną nazwę</translation>
    </message>
    <message>
        <source>--cards chooses the table cards: not with --guides or --movement</source>
        <translation>--cards wybiera karty stołów: nie z --guides ani --movement</translation>
    </message>
    <message>
        <source>--cards %1 is not a kind of card: use classic or moves</source>
        <translation>--cards %1 nie jest rodzajem karty: użyj classic lub moves</translation>
    </message>
    <message>
        <source>%1 is not a number of tables for howell: use %2</source>
        <extracomment>%1 the tables given, %2 the numbers of tables the Howell takes</extracomment>
        <translation>%1 nie jest liczbą stołów dla howell: użyj %2</translation>
    </message>
    <message>
        <source>%1 sections are too many for one game: give at most %2</source>
        <translation>za dużo sektorów na jedną grę (%1): podaj najwyżej %2</translation>
    </message>
    <message>
        <source>--cards classic is for one Howell of %1 to %2 tables without --section: there is no classic card for %3 tables</source>
        <extracomment>%1 and %2 the fewest and most tables of a classic Howell card, %3 the tables given</extracomment>
        <translation>--cards classic jest dla jednego Howella na %1 do %2 stołów bez --section: nie ma klasycznej karty dla %3 stołów</translation>
    </message>
    <message>
        <source>--arrow-switch %1 is not auto or rounds from 1 to %2%3, such as %4</source>
        <extracomment>%1 the rounds given, %2 the last round, %3 what the rounds are for (&quot; for 7 tables&quot;), %4 an example (&quot;6,7&quot;)</extracomment>
        <translation>--arrow-switch %1 to nie auto ani rundy od 1 do %2%3, np. %4</translation>
    </message>
    <message>
        <source>--arrow-switch %1 names round %2 twice</source>
        <translation>--arrow-switch %1 podaje rundę %2 dwa razy</translation>
    </message>
    <message>
        <source>%1 is not a number of tables for mitchell: use %2</source>
        <extracomment>%1 the tables given, %2 the numbers of tables the Mitchell takes</extracomment>
        <translation>%1 nie jest liczbą stołów dla mitchell: użyj %2</translation>
    </message>
    <message>
        <source>--cards classic is for one Mitchell of %1 to %2 tables with at most --section and --single: its card shows no moves</source>
        <translation>--cards classic jest dla jednego Mitchella na %1 do %2 stołów, najwyżej z --section i --single: jego karta nie pokazuje przejść</translation>
    </message>
    <message>
        <source>--single is for one section: the last table of which is not clear</source>
        <translation>--single jest dla jednego sektora: przy kilku nie wiadomo, który stół jest ostatni</translation>
    </message>
    <message>
        <source>--missing %1 is not a line: use ns or ew</source>
        <translation>--missing %1 nie jest linią: użyj ns lub ew</translation>
    </message>
    <message numerus="yes">
        <source>--missing is for a half table, such as %1: %2 tables have no pair missing</source>
        <extracomment>%1 a half table (&quot;7½&quot;), %2 the tables given, %n their count (&quot;7&quot;)</extracomment>
        <translation>
            <numerusform>--missing jest dla połowy stołu, np. %1: przy %2 stole nie brakuje żadnej pary</numerusform>
            <numerusform>--missing jest dla połowy stołu, np. %1: przy %2 stołach nie brakuje żadnej pary</numerusform>
            <numerusform>--missing jest dla połowy stołu, np. %1: przy %2 stołach nie brakuje żadnej pary</numerusform>
        </translation>
    </message>
    <message>
        <source>--missing ew is not for a hesitation Mitchell: its half table lacks N/S pair 1</source>
        <translation>--missing ew nie jest dla Mitchella z czekaniem: w jego połowie stołu brakuje pary NS 1</translation>
    </message>
    <message>
        <source>--even %1 is not a form of the even-table Mitchell: use skip or relay</source>
        <translation>--even %1 nie jest odmianą Mitchella na parzystą liczbę stołów: użyj skip lub relay</translation>
    </message>
    <message numerus="yes">
        <source>--even is for a plain Mitchell of an even number of tables: %1 tables have no skip or relay</source>
        <extracomment>%1 the tables given (&quot;7&quot;, &quot;7½&quot;), %n the whole tables of them</extracomment>
        <translation>
            <numerusform>--even jest dla zwykłego Mitchella na parzystą liczbę stołów: przy %1 stole nie ma przeskoku ani stołu wspólnego</numerusform>
            <numerusform>--even jest dla zwykłego Mitchella na parzystą liczbę stołów: przy %1 stołach nie ma przeskoku ani stołu wspólnego</numerusform>
            <numerusform>--even jest dla zwykłego Mitchella na parzystą liczbę stołów: przy %1 stołach nie ma przeskoku ani stołu wspólnego</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no Mitchell movement for %1 tables: use %2 to %3 tables</source>
        <translation>nie ma ruchu Mitchella dla %1 stołów: użyj %2 do %3 stołów</translation>
    </message>
    <message>
        <source>--hesitation is for an odd number of tables, a half table included: %1 tables have no hesitation Mitchell</source>
        <extracomment>%1 the tables given (&quot;8&quot;)</extracomment>
        <translation>--hesitation jest dla nieparzystej liczby stołów, także z połową stołu: dla %1 stołów nie ma Mitchella z czekaniem</translation>
    </message>
    <message>
        <source>for %1 tables with a skip</source>
        <extracomment>What the numbers an option takes are for, after &quot;1 to 7&quot;: %1 the tables (&quot;8&quot;)</extracomment>
        <translation>(stoły: %1, z przeskokiem)</translation>
    </message>
    <message>
        <source>for %1 tables with a relay</source>
        <translation>(stoły: %1, ze stołem wspólnym)</translation>
    </message>
    <message>
        <source>--title %1 %2</source>
        <extracomment>%1 the title given, %2 what is wrong with it (&quot;has 61 characters: at most 60&quot;)</extracomment>
        <translation>--title %1 %2</translation>
    </message>
    <message>
        <source>movement needs the name of a movement file</source>
        <translation>movement wymaga nazwy pliku ruchu</translation>
    </message>
    <message>
        <source>--encoding %1 is not an encoding the file can be read in: use %2, %3 or %4</source>
        <extracomment>%1 the encoding given, %2 to %4 those the option takes</extracomment>
        <translation>--encoding %1 nie jest kodowaniem, w którym można odczytać plik: użyj %2, %3 lub %4</translation>
    </message>
    <message>
        <source>--check and --movement cannot be used together: choose one</source>
        <translation>--check i --movement nie mogą być użyte razem: wybierz jedno</translation>
    </message>
    <message>
        <source>--check and --%1 cannot be used together: --check prints the findings alone</source>
        <extracomment>%1 is an option&apos;s name (&quot;pdf&quot;)</extracomment>
        <translation>--check i --%1 nie mogą być użyte razem: --check drukuje tylko wyniki sprawdzenia</translation>
    </message>
    <message>
        <source>--movement and --title cannot be used together: a movement file has no title</source>
        <translation>--movement i --title nie mogą być użyte razem: plik ruchu nie ma tytułu</translation>
    </message>
    <message>
        <source>--%1 is for %2, not %3</source>
        <extracomment>%1 an option&apos;s name (&quot;rounds&quot;), %2 the commands that take it (&quot;howell and mitchell&quot;), %3 the command given</extracomment>
        <translation>--%1 jest dla %2, nie dla %3</translation>
    </message>
    <message>
        <source>--movement and --%1 cannot be used together: --movement writes the movement file and prints nothing</source>
        <extracomment>%1 is an option&apos;s name (&quot;tables&quot;)</extracomment>
        <translation>--movement i --%1 nie mogą być użyte razem: --movement zapisuje plik ruchu i nic nie drukuje</translation>
    </message>
    <message>
        <source>--changed-from needs the movement file as first printed</source>
        <translation>--changed-from wymaga pliku ruchu z pierwszego wydruku</translation>
    </message>
    <message>
        <source>--changed-from and --%1 cannot be used together: --changed-from prints the cards that differ and a new master sheet</source>
        <extracomment>%1 is an option&apos;s name (&quot;tables&quot;)</extracomment>
        <translation>--changed-from i --%1 nie mogą być użyte razem: --changed-from drukuje karty, które się różnią, i nowy arkusz zbiorczy</translation>
    </message>
    <message>
        <source>--single and --%1 cannot be used together: choose one</source>
        <extracomment>%1 is an option&apos;s name (&quot;tables&quot;)</extracomment>
        <translation>--single i --%1 nie mogą być użyte razem: wybierz jedno</translation>
    </message>
    <message>
        <source>%1 needs a list, as 3,5-7</source>
        <extracomment>%1 is the option (&quot;--tables&quot;)</extracomment>
        <translation>%1 wymaga listy, np. 3,5-7</translation>
    </message>
    <message>
        <source>--pdf and --printer cannot be used together: choose one</source>
        <translation>--pdf i --printer nie mogą być użyte razem: wybierz jedno</translation>
    </message>
    <message>
        <source>--pdf needs a file name</source>
        <translation>--pdf wymaga nazwy pliku</translation>
    </message>
    <message>
        <source>--printer needs a printer name (see ostrana --list-printers)</source>
        <translation>--printer wymaga nazwy drukarki (zob. ostrana --list-printers)</translation>
    </message>
    <message>
        <source>unknown paper %1: use %2</source>
        <extracomment>%1 the paper given, %2 the papers Ostrana knows (&quot;A4, Letter or Legal&quot;)</extracomment>
        <translation>nieznany papier %1: użyj %2</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <extracomment>%1 is an option&apos;s name (&quot;pdf&quot;)</extracomment>
        <translation>--%1 podano więcej niż raz</translation>
    </message>
    <message>
        <source>--list-printers takes no other arguments</source>
        <translation>--list-printers nie przyjmuje innych argumentów</translation>
    </message>
    <message>
        <source>movements takes no other arguments</source>
        <translation>movements nie przyjmuje innych argumentów</translation>
    </message>
    <message>
        <source>nothing to do: give howell TABLES, mitchell TABLES or movement FILE (see ostrana --help)</source>
        <extracomment>The commands and their operands are written as the command line takes them</extracomment>
        <translation>nic do zrobienia: podaj howell TABLES, mitchell TABLES lub movement FILE (zob. ostrana --help)</translation>
    </message>
    <message>
        <source>unknown command %1: use howell, mitchell or movement</source>
        <translation>nieznane polecenie %1: użyj howell, mitchell lub movement</translation>
    </message>
    <message>
        <source>%1 needs a movement file (see ostrana --help)</source>
        <extracomment>%1 the command (&quot;howell&quot;), %2 the numbers of tables it takes</extracomment>
        <translation>%1 wymaga pliku ruchu (zob. ostrana --help)</translation>
    </message>
    <message>
        <source>%1 needs the number of tables: %2</source>
        <translation>%1 wymaga liczby stołów: %2</translation>
    </message>
    <message>
        <source>unexpected argument %1 after %2 %3</source>
        <extracomment>%1 the argument, %2 the command, %3 its operand (&quot;howell 7&quot;)</extracomment>
        <translation>nieoczekiwany argument %1 po %2 %3</translation>
    </message>
    <message>
        <source>--names needs the file of the pairs&apos; names</source>
        <translation>--names wymaga pliku z nazwiskami par</translation>
    </message>
    <message>
        <source>--%1 is for the guides: give --guides too</source>
        <extracomment>%1 is an option&apos;s name (&quot;names&quot;)</extracomment>
        <translation>--%1 jest dla kart par: podaj też --guides</translation>
    </message>
    <message>
        <source>cannot write %1 to standard output: it is the movement file being read</source>
        <extracomment>%1 what would be written (&quot;the PDF&quot;, &quot;the movement&quot;)</extracomment>
        <translation>nie można zapisać %1 na standardowe wyjście: to czytany plik ruchu</translation>
    </message>
    <message>
        <source>cannot write %1: it is the movement file being read; give the %2 another name</source>
        <translation>nie można zapisać %1: to czytany plik ruchu; podaj inną nazwę (%2)</translation>
    </message>
    <message>
        <source>standard output is a terminal: give --pdf a file name, or send standard output to a file or a program</source>
        <translation>standardowe wyjście to terminal: podaj nazwę pliku w --pdf albo skieruj standardowe wyjście do pliku lub programu</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>did not understand the request (bad request)</source>
        <translation>nie zrozumiał żądania (bad request)</translation>
    </message>
    <message>
        <source>does not let this user print (forbidden)</source>
        <translation>nie pozwala temu użytkownikowi drukować (forbidden)</translation>
    </message>
    <message>
        <source>asks who is printing, which this program cannot prove (not authenticated)</source>
        <translation>pyta, kto drukuje, czego ten program nie umie udowodnić (not authenticated)</translation>
    </message>
    <message>
        <source>does not let this user do that (not authorized)</source>
        <translation>nie pozwala temu użytkownikowi tego zrobić (not authorized)</translation>
    </message>
    <message>
        <source>cannot do that (not possible)</source>
        <translation>nie może tego zrobić (not possible)</translation>
    </message>
    <message>
        <source>gave up waiting for the rest of the request (timeout)</source>
        <translation>przestał czekać na resztę żądania (timeout)</translation>
    </message>
    <message>
        <source>has no such printer (not found)</source>
        <translation>nie ma takiej drukarki (not found)</translation>
    </message>
    <message>
        <source>no longer has that printer (gone)</source>
        <translation>nie ma już tej drukarki (gone)</translation>
    </message>
    <message>
        <source>cannot take a job this large (request too large)</source>
        <translation>nie przyjmie tak dużego zadania (request too large)</translation>
    </message>
    <message>
        <source>cannot take a value this long (value too long)</source>
        <translation>nie przyjmie tak długiej wartości (value too long)</translation>
    </message>
    <message>
        <source>does not take PDF documents (document format not supported)</source>
        <translation>nie przyjmuje dokumentów PDF (document format not supported)</translation>
    </message>
    <message>
        <source>does not take the job&apos;s settings (attributes not supported)</source>
        <translation>nie przyjmuje ustawień zadania (attributes not supported)</translation>
    </message>
    <message>
        <source>does not take the printer&apos;s address (URI scheme not supported)</source>
        <translation>nie przyjmuje adresu drukarki (URI scheme not supported)</translation>
    </message>
    <message>
        <source>does not take the request&apos;s character set (charset not supported)</source>
        <translation>nie przyjmuje zestawu znaków żądania (charset not supported)</translation>
    </message>
    <message>
        <source>finds the job&apos;s settings in conflict (conflicting attributes)</source>
        <translation>uznaje ustawienia zadania za sprzeczne (conflicting attributes)</translation>
    </message>
    <message>
        <source>does not take compressed documents (compression not supported)</source>
        <translation>nie przyjmuje skompresowanych dokumentów (compression not supported)</translation>
    </message>
    <message>
        <source>could not uncompress the document (compression error)</source>
        <translation>nie mógł rozpakować dokumentu (compression error)</translation>
    </message>
    <message>
        <source>could not read the document (document format error)</source>
        <translation>nie mógł odczytać dokumentu (document format error)</translation>
    </message>
    <message>
        <source>could not fetch the document (document access error)</source>
        <translation>nie mógł pobrać dokumentu (document access error)</translation>
    </message>
    <message>
        <source>failed inside (internal error)</source>
        <translation>uległ błędowi wewnętrznemu (internal error)</translation>
    </message>
    <message>
        <source>does not do what this program asked (operation not supported)</source>
        <translation>nie robi tego, o co prosi ten program (operation not supported)</translation>
    </message>
    <message>
        <source>is not available now (service unavailable)</source>
        <translation>jest teraz niedostępny (service unavailable)</translation>
    </message>
    <message>
        <source>does not speak this program&apos;s version of IPP (version not supported)</source>
        <translation>nie zna wersji IPP tego programu (version not supported)</translation>
    </message>
    <message>
        <source>reports a fault in the printer (device error)</source>
        <translation>zgłasza usterkę drukarki (device error)</translation>
    </message>
    <message>
        <source>had a passing fault: try again (temporary error)</source>
        <translation>miał chwilowy błąd: spróbuj ponownie (temporary error)</translation>
    </message>
    <message>
        <source>says the printer does not take jobs now (not accepting jobs)</source>
        <translation>mówi, że drukarka teraz nie przyjmuje zadań (not accepting jobs)</translation>
    </message>
    <message>
        <source>is busy: try again later (busy)</source>
        <translation>jest zajęty: spróbuj później (busy)</translation>
    </message>
    <message>
        <source>canceled the job (job canceled)</source>
        <translation>anulował zadanie (job canceled)</translation>
    </message>
    <message>
        <source>does not take jobs of several documents (multiple documents not supported)</source>
        <translation>nie przyjmuje zadań z wieloma dokumentami (multiple documents not supported)</translation>
    </message>
    <message>
        <source>says the printer is switched off (printer deactivated)</source>
        <translation>mówi, że drukarka jest wyłączona (printer deactivated)</translation>
    </message>
    <message>
        <source>has too many jobs to take one more (too many jobs)</source>
        <translation>ma za dużo zadań, by przyjąć kolejne (too many jobs)</translation>
    </message>
    <message>
        <source>has too many documents to take one more (too many documents)</source>
        <translation>ma za dużo dokumentów, by przyjąć kolejny (too many documents)</translation>
    </message>
    <message>
        <source>did not understand the request (HTTP 400)</source>
        <translation>nie zrozumiał żądania (HTTP 400)</translation>
    </message>
    <message>
        <source>asks for a password, which this program cannot give</source>
        <translation>prosi o hasło, którego ten program nie może podać</translation>
    </message>
    <message>
        <source>does not let this computer print</source>
        <translation>nie pozwala drukować z tego komputera</translation>
    </message>
    <message>
        <source>has no print service at that address (HTTP 404)</source>
        <translation>nie ma usługi drukowania pod tym adresem (HTTP 404)</translation>
    </message>
    <message>
        <source>does not take print requests (HTTP 405)</source>
        <translation>nie przyjmuje żądań druku (HTTP 405)</translation>
    </message>
    <message>
        <source>cannot take a job this large (HTTP 413)</source>
        <translation>nie przyjmie tak dużego zadania (HTTP 413)</translation>
    </message>
    <message>
        <source>takes only encrypted connections, which this program cannot make</source>
        <translation>przyjmuje tylko połączenia szyfrowane, których ten program nie umie nawiązać</translation>
    </message>
    <message>
        <source>failed inside (internal error, HTTP 500)</source>
        <translation>uległ błędowi wewnętrznemu (internal error, HTTP 500)</translation>
    </message>
    <message>
        <source>does not take print requests (HTTP 501)</source>
        <translation>nie przyjmuje żądań druku (HTTP 501)</translation>
    </message>
    <message>
        <source>could not reach the print server behind it (HTTP 502)</source>
        <translation>nie mógł połączyć się ze stojącym za nim serwerem wydruku (HTTP 502)</translation>
    </message>
    <message>
        <source>is busy or not available now (HTTP 503)</source>
        <translation>jest zajęty lub teraz niedostępny (HTTP 503)</translation>
    </message>
    <message>
        <source>could not reach the print server behind it in time (HTTP 504)</source>
        <translation>nie połączył się na czas ze stojącym za nim serwerem wydruku (HTTP 504)</translation>
    </message>
    <message>
        <source>refused the request (%1)</source>
        <extracomment>After &quot;The print server at HOST &quot;; %1 is the status (&quot;IPP status 0x0420&quot;)</extracomment>
        <translation>odrzucił żądanie (%1)</translation>
    </message>
    <message>
        <source>failed (%1)</source>
        <translation>zawiódł (%1)</translation>
    </message>
    <message>
        <source>answered with a status this program does not know (%1)</source>
        <translation>odpowiedział stanem, którego ten program nie zna (%1)</translation>
    </message>
    <message>
        <source>sent this program to another address (a redirect, %1), which it does not follow</source>
        <translation>odesłał ten program pod inny adres (przekierowanie, %1), za którym on nie idzie</translation>
    </message>
    <message>
        <source>answered without a print server&apos;s reply (%1)</source>
        <translation>odpowiedział bez odpowiedzi serwera wydruku (%1)</translation>
    </message>
    <message>
        <source>The print server at %1 %2</source>
        <extracomment>%1 is the print server&apos;s address, %2 what it did (&quot;does not answer&quot;)</extracomment>
        <translation>Serwer wydruku %1 %2</translation>
    </message>
    <message>
        <source>No print server is running at %1</source>
        <translation>Pod adresem %1 nie działa żaden serwer wydruku</translation>
    </message>
    <message>
        <source>The print server is set to %1, whose port %2 is not a port number (1 to 65535)</source>
        <extracomment>%1 is the print server&apos;s address, %2 the port it gives</extracomment>
        <translation>Serwer wydruku ustawiono na %1, którego port %2 nie jest numerem portu (1 do 65535)</translation>
    </message>
    <message>
        <source>%1 sent to %2, but the print server did not confirm it: look at the queue before printing again</source>
        <extracomment>%1 is what was sent (&quot;14 cards&quot;, &quot;Guides&quot;), %2 the printer&apos;s name</extracomment>
        <translation>%1 wysłano do %2, ale serwer wydruku tego nie potwierdził: sprawdź kolejkę, zanim wydrukujesz ponownie</translation>
    </message>
    <message>
        <source>The cards could not be made because of a fault in this program</source>
        <translation>Nie udało się przygotować kart z powodu błędu w tym programie</translation>
    </message>
    <message>
        <source>There was not enough memory to make the cards</source>
        <translation>Zabrakło pamięci na przygotowanie kart</translation>
    </message>
    <message>
        <source>does not answer</source>
        <extracomment>After &quot;The print server at HOST &quot;</extracomment>
        <translation>nie odpowiada</translation>
    </message>
    <message>
        <source>closed the connection</source>
        <translation>zamknął połączenie</translation>
    </message>
    <message>
        <source>answered with something that is not a print server&apos;s reply</source>
        <translation>odpowiedział czymś, co nie jest odpowiedzią serwera wydruku</translation>
    </message>
    <message>
        <source>The job</source>
        <extracomment>What was sent, in &quot;The job sent to PRINTER, but the print server did not confirm it&quot;</extracomment>
        <translation>Zadanie</translation>
    </message>
    <message>
        <source>PDF</source>
        <extracomment>What a file holds, in &quot;give the PDF a file name&quot;</extracomment>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Printing is set up to use encrypted connections only, which this program cannot make</source>
        <translation>Drukowanie ustawiono tylko na połączenia szyfrowane, których ten program nie umie nawiązać</translation>
    </message>
    <message>
        <source>Cannot write the PDF to standard output: %1</source>
        <extracomment>%1 why the PDF was not written (&quot;Broken pipe&quot;)</extracomment>
        <translation>Nie można zapisać PDF na standardowe wyjście: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 the file&apos;s path, in quotes, %2 why it was not written</extracomment>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>font &quot;%1&quot; is not installed and &quot;%2&quot; stands in for it, so texts may not fit the cards as designed; install the package fonts-liberation2</source>
        <extracomment>%1 the font the cards are set in, %2 the one that stands in for it</extracomment>
        <translation>czcionka „%1” nie jest zainstalowana i zastępuje ją „%2”, więc teksty mogą nie mieścić się na kartach tak, jak zaprojektowano; zainstaluj pakiet fonts-liberation2</translation>
    </message>
    <message>
        <source>no printer is named %1: there are no printers</source>
        <extracomment>%1 is the printer&apos;s name as given</extracomment>
        <translation>żadna drukarka nie nazywa się %1: nie ma żadnych drukarek</translation>
    </message>
    <message>
        <source>no printer is named %1 (see ostrana --list-printers)</source>
        <translation>żadna drukarka nie nazywa się %1 (zob. ostrana --list-printers)</translation>
    </message>
    <message>
        <source>the printer %1&apos;s paper (%2 x %3 mm) is smaller than A6</source>
        <extracomment>%1 the printer&apos;s name, %2 and %3 its paper&apos;s width and height in millimetres</extracomment>
        <translation>papier drukarki %1 (%2 x %3 mm) jest mniejszy niż A6</translation>
    </message>
    <message>
        <source>the printer %1 does not take %2 paper</source>
        <extracomment>%1 the printer&apos;s name, %2 the paper (&quot;A4&quot;)</extracomment>
        <translation>drukarka %1 nie przyjmuje papieru %2</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it is a folder; give the %1 a file name</source>
        <extracomment>Why a file cannot be written, after &quot;cannot write PATH: &quot;; %1 is what it holds (&quot;PDF&quot;, &quot;movement file&quot;)</extracomment>
        <translation>to folder; podaj nazwę pliku (%1)</translation>
    </message>
    <message>
        <source>it is not a regular file; give the %1 a file name</source>
        <translation>to nie jest zwykły plik; podaj nazwę pliku (%1)</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <extracomment>%1 is the folder&apos;s path</extracomment>
        <translation>folder %1 nie istnieje</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <extracomment>%1 is a path that should be a folder</extracomment>
        <translation>%1 nie jest folderem</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>plik jest tylko do odczytu</translation>
    </message>
    <message>
        <source>the folder %1 is not writable</source>
        <translation>do folderu %1 nie można zapisywać</translation>
    </message>
    <message>
        <source>the %1 could not be written</source>
        <translation>nie udało się zapisać (%1)</translation>
    </message>
    <message>
        <source>the %1 could not be written completely</source>
        <translation>nie udało się zapisać w całości (%1)</translation>
    </message>
</context>
<context>
    <name>Findings</name>
    <message>
        <source>Section %1: %2</source>
        <extracomment>The first line of a section&apos;s findings: %1 the section&apos;s name (A, B...), %2 its counts (&quot;5 pairs, one winner; 3 tables, 3 rounds, 10 boards.&quot;)</extracomment>
        <translation>Sektor %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <translation>
            <numerusform>%n para</numerusform>
            <numerusform>%n pary</numerusform>
            <numerusform>%n par</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n N/S pairs</source>
        <translation>
            <numerusform>%n para NS</numerusform>
            <numerusform>%n pary NS</numerusform>
            <numerusform>%n par NS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n E/W pairs</source>
        <translation>
            <numerusform>%n para WE</numerusform>
            <numerusform>%n pary WE</numerusform>
            <numerusform>%n par WE</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 N/S and %2 E/W pairs</source>
        <extracomment>The pairs of a two-winner section, neither count 1: %1 the N/S pairs, %2 the E/W pairs</extracomment>
        <translation>%1 par NS i %2 par WE</translation>
    </message>
    <message numerus="yes">
        <source>%n tables</source>
        <translation>
            <numerusform>%n stół</numerusform>
            <numerusform>%n stoły</numerusform>
            <numerusform>%n stołów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rounds</source>
        <translation>
            <numerusform>%n runda</numerusform>
            <numerusform>%n rundy</numerusform>
            <numerusform>%n rund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n boards</source>
        <translation>
            <numerusform>%n rozdanie</numerusform>
            <numerusform>%n rozdania</numerusform>
            <numerusform>%n rozdań</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, one winner; %2, %3, %4.</source>
        <extracomment>%1 the pairs counted (&quot;5 pairs&quot;), %2 the tables, %3 the rounds, %4 the boards, each counted</extracomment>
        <translation>%1, jedna klasyfikacja; %2, %3, %4.</translation>
    </message>
    <message>
        <source>%1, two winners; %2, %3, %4.</source>
        <extracomment>%1 the pairs of both lines (&quot;9 N/S and 9 E/W pairs&quot;), %2 the tables, %3 the rounds, %4 the boards, each counted</extracomment>
        <translation>%1, dwie klasyfikacje; %2, %3, %4.</translation>
    </message>
    <message>
        <source>One winner, inferred: no pair number sits N/S at one table and E/W at another in the same round.</source>
        <translation>Jedna klasyfikacja, wywnioskowana: żaden numer pary nie siedzi NS przy jednym stole i WE przy innym w tej samej rundzie.</translation>
    </message>
    <message>
        <source>Two winners, inferred: N/S and E/W are numbered apart (pair %1 plays pair %1 at table %2 in round %3).</source>
        <extracomment>%1 a pair number that both lines have, %2 a table, %3 a round</extracomment>
        <translation>Dwie klasyfikacje, wywnioskowane: NS i WE są numerowane osobno (para %1 gra z parą %1 przy stole %2 w rundzie %3).</translation>
    </message>
    <message>
        <source>Two winners, inferred: N/S and E/W are numbered apart (pair %1 is N/S at table %2 and E/W at table %3 in round %4).</source>
        <extracomment>%1 a pair number that both lines have, %2 and %3 tables, %4 a round</extracomment>
        <translation>Dwie klasyfikacje, wywnioskowane: NS i WE są numerowane osobno (para %1 jest NS przy stole %2 i WE przy stole %3 w rundzie %4).</translation>
    </message>
    <message>
        <source>Nobody sits at table %1 in any round: it has no card.</source>
        <extracomment>%1 a table number</extracomment>
        <translation>Przy stole %1 nikt nie siedzi w żadnej rundzie: nie ma on karty.</translation>
    </message>
    <message>
        <source>Nobody sits at tables %1 in any round: they have no cards.</source>
        <extracomment>%1 the table numbers listed (&quot;2 and 5&quot;)</extracomment>
        <translation>Przy stołach %1 nikt nie siedzi w żadnej rundzie: nie mają one kart.</translation>
    </message>
    <message>
        <source>No pair plays.</source>
        <translation>Żadna para nie gra.</translation>
    </message>
    <message>
        <source>Every pair meets the other.</source>
        <translation>Każda para spotyka drugą.</translation>
    </message>
    <message>
        <source>No pair meets the other.</source>
        <translation>Żadna para nie spotyka drugiej.</translation>
    </message>
    <message>
        <source>Every pair meets the pair of the other line.</source>
        <translation>Każda para spotyka parę drugiej linii.</translation>
    </message>
    <message>
        <source>No pair meets the pair of the other line.</source>
        <translation>Żadna para nie spotyka pary drugiej linii.</translation>
    </message>
    <message numerus="yes">
        <source>Every pair meets all %n others.</source>
        <extracomment>Every pair of a one-winner section meets all %n other pairs (at least 2)</extracomment>
        <translation>
            <numerusform>Każda para spotyka wszystkie %n pozostałe.</numerusform>
            <numerusform>Każda para spotyka wszystkie %n pozostałe.</numerusform>
            <numerusform>Każda para spotyka wszystkie %n pozostałych.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every pair meets all %n pairs of the other line.</source>
        <extracomment>In a two-winner section (at least 2)</extracomment>
        <translation>
            <numerusform>Każda para spotyka wszystkie %n pary drugiej linii.</numerusform>
            <numerusform>Każda para spotyka wszystkie %n pary drugiej linii.</numerusform>
            <numerusform>Każda para spotyka wszystkie %n par drugiej linii.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every pair meets %1 of the %n others.</source>
        <extracomment>%1 the pairs each pair meets, of %n it could meet (at least 2)</extracomment>
        <translation>
            <numerusform>Każda para spotyka %1 z %n pozostałych.</numerusform>
            <numerusform>Każda para spotyka %1 z %n pozostałych.</numerusform>
            <numerusform>Każda para spotyka %1 z %n pozostałych.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every pair meets %1 of the %n pairs of the other line.</source>
        <extracomment>%1 the pairs each pair meets, of %n it could meet (at least 2)</extracomment>
        <translation>
            <numerusform>Każda para spotyka %1 z %n par drugiej linii.</numerusform>
            <numerusform>Każda para spotyka %1 z %n par drugiej linii.</numerusform>
            <numerusform>Każda para spotyka %1 z %n par drugiej linii.</numerusform>
        </translation>
    </message>
    <message>
        <source>Opponents met by each pair:</source>
        <extracomment>Followed by each pair with its count of opponents in brackets: &quot;1 (4), 2 (3).&quot;</extracomment>
        <translation>Przeciwnicy spotkani przez każdą parę:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>One item of a list: %1 a pair, a meeting or boards, %2 what is told of it (a count, its rounds, its boards)</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 v %2</source>
        <extracomment>Two pairs that meet: &quot;3 v 5&quot;, &quot;3 N/S v 5 E/W&quot;</extracomment>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>No two pairs meet more than once.</source>
        <translation>Żadne dwie pary nie spotykają się więcej niż raz.</translation>
    </message>
    <message>
        <source>Pairs that meet more than once:</source>
        <extracomment>Followed by the meetings: &quot;1 v 2 (rounds 1 and 3).&quot;</extracomment>
        <translation>Pary, które spotykają się więcej niż raz:</translation>
    </message>
    <message numerus="yes">
        <source>rounds %1</source>
        <extracomment>In the middle of a sentence: %1 the round numbers listed (&quot;1 and 3&quot;), %n how many</extracomment>
        <translation>
            <numerusform>runda %1</numerusform>
            <numerusform>rundy %1</numerusform>
            <numerusform>rundy %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>boards %1</source>
        <extracomment>In the middle of a sentence: %1 the boards (&quot;5-6, 9&quot;), %n how many boards</extracomment>
        <translation>
            <numerusform>rozdanie %1</numerusform>
            <numerusform>rozdania %1</numerusform>
            <numerusform>rozdania %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 meetings</source>
        <extracomment>%1 the count written with its thousands set apart (&quot;1,225&quot;); the form is chosen by the count</extracomment>
        <translation>
            <numerusform>%1 spotkanie</numerusform>
            <numerusform>%1 spotkania</numerusform>
            <numerusform>%1 spotkań</numerusform>
        </translation>
    </message>
    <message>
        <source>No two pairs to meet.</source>
        <translation>Nie ma dwóch par, które mogłyby się spotkać.</translation>
    </message>
    <message>
        <source>Every N/S pair meets every E/W pair.</source>
        <translation>Każda para NS spotyka każdą parę WE.</translation>
    </message>
    <message>
        <source>Every two pairs meet.</source>
        <translation>Każde dwie pary się spotykają.</translation>
    </message>
    <message>
        <source>Meetings that never happen (%1):</source>
        <extracomment>%1 how many; followed by the meetings listed (&quot;1 v 2, 3 v 4.&quot;)</extracomment>
        <translation>Spotkania, do których nigdy nie dochodzi (%1):</translation>
    </message>
    <message>
        <source>Pairs of one line never meet, as in a Mitchell: %1 among the %2 that stay at their tables and %3 among the %4 that move.</source>
        <extracomment>%1 the meetings counted (&quot;21 meetings&quot;), %2 the pairs counted (&quot;7 pairs&quot;), %3 a number of meetings, %4 a number of pairs</extracomment>
        <translation>Pary jednej linii nigdy się nie spotykają, jak w Mitchellu: %1 wśród %2, które zostają przy stołach, i %3 wśród %4, które się przesiadają.</translation>
    </message>
    <message>
        <source>Pairs of one line never meet, as in a Mitchell: %1 among the %2 that stay at their tables and %3 among the %4 that move; other meetings that never happen (%5):</source>
        <extracomment>As the sentence before, then %5 how many other meetings never happen; followed by them listed</extracomment>
        <translation>Pary jednej linii nigdy się nie spotykają, jak w Mitchellu: %1 wśród %2, które zostają przy stołach, i %3 wśród %4, które się przesiadają; inne spotkania, do których nigdy nie dochodzi (%5):</translation>
    </message>
    <message>
        <source>No board is played.</source>
        <translation>Żadne rozdanie nie jest grane.</translation>
    </message>
    <message>
        <source>Every board is played %1.</source>
        <extracomment>%1 &quot;once&quot;, &quot;twice&quot; or &quot;3 times&quot;</extracomment>
        <translation>Każde rozdanie jest grane %1.</translation>
    </message>
    <message>
        <source>Times each board is played:</source>
        <extracomment>Followed by boards with their plays in brackets: &quot;1-4 (3), 5 (2).&quot;</extracomment>
        <translation>Ile razy grane jest każde rozdanie:</translation>
    </message>
    <message>
        <source>Board %1 is played more times than the rest.</source>
        <translation>Rozdanie %1 jest grane więcej razy niż pozostałe.</translation>
    </message>
    <message>
        <source>Board %1 is played fewer times than the rest.</source>
        <translation>Rozdanie %1 jest grane mniej razy niż pozostałe.</translation>
    </message>
    <message>
        <source>Boards played more times than the rest:</source>
        <extracomment>Followed by the boards: &quot;1-4, 9.&quot;</extracomment>
        <translation>Rozdania grane więcej razy niż pozostałe:</translation>
    </message>
    <message>
        <source>Boards played fewer times than the rest:</source>
        <extracomment>Followed by the boards: &quot;1-4, 9.&quot;</extracomment>
        <translation>Rozdania grane mniej razy niż pozostałe:</translation>
    </message>
    <message>
        <source>No pair plays a board more than once.</source>
        <translation>Żadna para nie gra rozdania więcej niż raz.</translation>
    </message>
    <message>
        <source>Pairs that play a board more than once:</source>
        <extracomment>Followed by the pairs with the boards in brackets: &quot;3 (board 7).&quot;</extracomment>
        <translation>Pary, które grają rozdanie więcej niż raz:</translation>
    </message>
    <message>
        <source>Round %1:</source>
        <extracomment>Followed by the round&apos;s facts, apart by semicolons: &quot;Round 2: board 7 on the stand; pair 4 sits out.&quot;</extracomment>
        <translation>Runda %1:</translation>
    </message>
    <message>
        <source>nobody plays</source>
        <extracomment>A fact of a round, after &quot;Round 2:&quot;</extracomment>
        <translation>nikt nie gra</translation>
    </message>
    <message>
        <source>%1 shared by tables %2</source>
        <extracomment>A fact of a round, after &quot;Round 2:&quot;: %1 the boards (&quot;boards 5-6&quot;), %2 the tables listed (&quot;1 and 3&quot;)</extracomment>
        <translation>%1 wspólne dla stołów %2</translation>
    </message>
    <message>
        <source>%1 on the stand</source>
        <extracomment>A fact of a round, after &quot;Round 2:&quot;: %1 the boards (&quot;board 7&quot;)</extracomment>
        <translation>%1 na stoliku rozdań</translation>
    </message>
    <message numerus="yes">
        <source>pairs %1 sit out</source>
        <extracomment>A fact of a round, after &quot;Round 2:&quot;: %1 the pairs listed (&quot;4 and 5&quot;), %n how many</extracomment>
        <translation>
            <numerusform>para %1 pauzuje</numerusform>
            <numerusform>pary %1 pauzują</numerusform>
            <numerusform>pary %1 pauzują</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody plays in %1.</source>
        <extracomment>%1 the rounds (&quot;round 4&quot;, &quot;rounds 4 and 5&quot;)</extracomment>
        <translation>Nikt nie gra w: %1.</translation>
    </message>
    <message>
        <source>Tables %1 share their boards in every round.</source>
        <extracomment>%1 the tables listed (&quot;1 and 3&quot;)</extracomment>
        <translation>Stoły %1 grają wspólne rozdania w każdej rundzie.</translation>
    </message>
    <message>
        <source>Tables %1 share their boards in every round played.</source>
        <extracomment>%1 the tables listed (&quot;1 and 3&quot;); some rounds nobody plays</extracomment>
        <translation>Stoły %1 grają wspólne rozdania w każdej granej rundzie.</translation>
    </message>
    <message>
        <source>Boards shared:</source>
        <extracomment>Followed by the boards shared: &quot;5-6 by tables 1 and 3 in round 2.&quot;</extracomment>
        <translation>Wspólne rozdania:</translation>
    </message>
    <message>
        <source>%1 by tables %2 in round %3</source>
        <extracomment>An item after &quot;Boards shared:&quot;: %1 the boards (&quot;5-6&quot;), %2 the tables listed, %3 a round</extracomment>
        <translation>%1 przy stołach %2 w rundzie %3</translation>
    </message>
    <message>
        <source>Boards rest on the stand in every round.</source>
        <translation>W każdej rundzie rozdania leżą na stoliku rozdań.</translation>
    </message>
    <message>
        <source>Boards rest on the stand in every round played.</source>
        <translation>W każdej granej rundzie rozdania leżą na stoliku rozdań.</translation>
    </message>
    <message>
        <source>Boards rest on the stand in %1.</source>
        <extracomment>%1 the rounds (&quot;round 2&quot;, &quot;rounds 1 and 3&quot;)</extracomment>
        <translation>Rozdania leżą na stoliku rozdań w: %1.</translation>
    </message>
    <message>
        <source>Pairs that sit out:</source>
        <extracomment>Followed by the pairs with their rounds in brackets: &quot;4 (round 2), 5 (rounds 1 and 3).&quot;</extracomment>
        <translation>Pary, które pauzują:</translation>
    </message>
    <message>
        <source>Pairs that are never compared and cannot be ranked against each other (%1):</source>
        <extracomment>%1 how many; followed by the two pairs of each (&quot;1 and 2, 3 and 4.&quot;)</extracomment>
        <translation>Pary, które nigdy nie są porównywane i nie dają się sklasyfikować względem siebie (%1):</translation>
    </message>
    <message>
        <source>No two pairs to compare.</source>
        <translation>Nie ma dwóch par do porównania.</translation>
    </message>
    <message>
        <source>No two pairs of a line to compare.</source>
        <translation>Nie ma dwóch par jednej linii do porównania.</translation>
    </message>
    <message numerus="yes">
        <source>Every two pairs are compared on %n boards.</source>
        <translation>
            <numerusform>Każde dwie pary są porównywane na %n rozdaniu.</numerusform>
            <numerusform>Każde dwie pary są porównywane na %n rozdaniach.</numerusform>
            <numerusform>Każde dwie pary są porównywane na %n rozdaniach.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every two pairs of a line are compared on %n boards.</source>
        <translation>
            <numerusform>Każde dwie pary jednej linii są porównywane na %n rozdaniu.</numerusform>
            <numerusform>Każde dwie pary jednej linii są porównywane na %n rozdaniach.</numerusform>
            <numerusform>Każde dwie pary jednej linii są porównywane na %n rozdaniach.</numerusform>
        </translation>
    </message>
    <message>
        <source>Two pairs are compared on %1 to %2 boards.</source>
        <extracomment>%1 the fewest boards two pairs are compared on, %2 the most</extracomment>
        <translation>Dwie pary są porównywane na %1 do %2 rozdaniach.</translation>
    </message>
    <message>
        <source>Two pairs of a line are compared on %1 to %2 boards.</source>
        <extracomment>%1 the fewest boards two pairs of a line are compared on, %2 the most</extracomment>
        <translation>Dwie pary jednej linii są porównywane na %1 do %2 rozdaniach.</translation>
    </message>
    <message numerus="yes">
        <source>and %1 more</source>
        <extracomment>At the end of a list cut short: %1 how many more (with thousands set apart: &quot;497,482&quot;)</extracomment>
        <translation>
            <numerusform>i %1 więcej</numerusform>
            <numerusform>i %1 więcej</numerusform>
            <numerusform>i %1 więcej</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>Round</source>
        <extracomment>A guide card&apos;s column head: the round&apos;s number below it</extracomment>
        <translation>Runda</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>A guide card&apos;s column head: the table the pair plays at</extracomment>
        <translation>Stół</translation>
    </message>
    <message>
        <source>Seat</source>
        <extracomment>A guide card&apos;s column head: N/S or E/W below it</extracomment>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Against</source>
        <extracomment>A guide card&apos;s column head: the opponents&apos; pair number below it</extracomment>
        <translation>Przeciwnik</translation>
    </message>
    <message>
        <source>Boards</source>
        <extracomment>A guide card&apos;s column head: the boards played (&quot;1-3&quot;) below it</extracomment>
        <translation>Rozdania</translation>
    </message>
    <message>
        <source>Pair %1</source>
        <extracomment>A guide card&apos;s heading, and a sit-out on the master sheet: %1 is &quot;7&quot; or &quot;7 N/S&quot;</extracomment>
        <translation>Para %1</translation>
    </message>
    <message>
        <source>Sit out</source>
        <extracomment>A guide card&apos;s row for a round the pair does not play</extracomment>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>%1 Relay</source>
        <extracomment>%1 the boards (&quot;1-3&quot;), shared with another table in the round</extracomment>
        <translation>%1 wspólne</translation>
    </message>
    <message>
        <source>Relay</source>
        <extracomment>Under a round&apos;s number on the master sheet: some of its boards are shared</extracomment>
        <translation>Wspólne</translation>
    </message>
    <message>
        <source>Master Sheet: %1, pairs N/S v E/W</source>
        <extracomment>Under the master sheet&apos;s title: %1 is the rounds (&quot;7 rounds&quot;); the cells give the N/S pair, then the E/W pair</extracomment>
        <translation>Arkusz zbiorczy: %1, pary NS z WE</translation>
    </message>
    <message>
        <source>Master Sheet: %1 of %2, pairs N/S v E/W</source>
        <extracomment>The same where every table plays one number of boards: %2 is &quot;3 boards&quot;</extracomment>
        <translation>Arkusz zbiorczy: %1 po %2, pary NS z WE</translation>
    </message>
    <message numerus="yes">
        <source>%n rounds</source>
        <translation>
            <numerusform>%n runda</numerusform>
            <numerusform>%n rundy</numerusform>
            <numerusform>%n rund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n boards</source>
        <translation>
            <numerusform>%n rozdanie</numerusform>
            <numerusform>%n rozdania</numerusform>
            <numerusform>%n rozdań</numerusform>
        </translation>
    </message>
    <message>
        <source>Table %1</source>
        <extracomment>The master sheet&apos;s column head of a table: %1 its number</extracomment>
        <translation>Stół %1</translation>
    </message>
    <message>
        <source>Stand</source>
        <extracomment>The master sheet&apos;s column head of the boards that rest on the stand in a round</extracomment>
        <translation>Stolik rozdań</translation>
    </message>
    <message>
        <source>Proof</source>
        <extracomment>The heading of the master sheet&apos;s statements that the movement holds</extracomment>
        <translation>Sprawdzenie</translation>
    </message>
    <message>
        <source>%1 v %2</source>
        <extracomment>A master sheet cell: %1 the N/S pair&apos;s number, %2 the E/W pair&apos;s (&quot;3 v 10&quot;)</extracomment>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>sits out</source>
        <extracomment>Under &quot;Pair 7&quot; in a master sheet cell: the pair waits this round</extracomment>
        <translation>pauzuje</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>A master sheet over several pages: %1 this page, %2 the pages</extracomment>
        <translation>Strona %1 z %2</translation>
    </message>
    <message>
        <source>Page %1 of %2: rounds %3 to %4, tables %5 to %6</source>
        <extracomment>The same for a page that holds part of the grid: its rounds %3 to %4, tables %5 to %6</extracomment>
        <translation>Strona %1 z %2: rundy od %3 do %4, stoły od %5 do %6</translation>
    </message>
    <message>
        <source>the guide card of %1 does not fit the page, even in %2-point type: its rounds are wider than the page</source>
        <extracomment>A refusal, one clause after &quot;ostrana: &quot;: %1 the pair (&quot;pair 5&quot;, &quot;pair 3 N/S&quot;), %2 the smallest size of type in points</extracomment>
        <translation>karta pary %1 nie mieści się na stronie nawet czcionką %2 pt: jej rundy są szersze niż strona</translation>
    </message>
    <message>
        <source>the guide card of %1, %3 does not fit the page, even in %2-point type: its rounds are wider than the page</source>
        <extracomment>The same in a game of sections: %3 is &quot;Section B&quot;</extracomment>
        <translation>karta pary %1, %3 nie mieści się na stronie nawet czcionką %2 pt: jej rundy są szersze niż strona</translation>
    </message>
    <message>
        <source>the guide card of %1 does not fit the page, even in %2-point type: its rounds are taller than the page</source>
        <translation>karta pary %1 nie mieści się na stronie nawet czcionką %2 pt: jej rundy są wyższe niż strona</translation>
    </message>
    <message>
        <source>the guide card of %1, %3 does not fit the page, even in %2-point type: its rounds are taller than the page</source>
        <translation>karta pary %1, %3 nie mieści się na stronie nawet czcionką %2 pt: jej rundy są wyższe niż strona</translation>
    </message>
    <message>
        <source>a pair</source>
        <extracomment>In &quot;the guide card of a pair does not fit the page&quot;, where no pair is named</extracomment>
        <translation>(nieznanej)</translation>
    </message>
    <message>
        <source>pair %1</source>
        <extracomment>In &quot;the guide card of pair 5 does not fit the page&quot;: %1 the pair (&quot;5&quot;, &quot;3 N/S&quot;)</extracomment>
        <translation>%1</translation>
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
        <translation>Użycie:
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

Bez argumentów otwiera okno. Z argumentami drukuje karty stołów bez okna i bez
ekranu: jedna strona na stół, te same karty, które okno drukuje przy tych
samych ustawieniach. W oknie Podgląd pokazuje komplet, który drukuje strona na
wierzchu (Howell, Mitchell albo ruch ze strony Ruch), a Podgląd kart par jej
karty par, z ustawieniami z chwili naciśnięcia, na papierze bieżącej drukarki;
przycisk drukowania w podglądzie drukuje to, co widać, na bieżącej drukarce.

Biblioteka ruchów: howell i mitchell tworzą ruchy grane w klubach, wypisane
przez ostrana movements (nazwa, stoły, pary, rundy, rozdania na rundę,
klasyfikacje): Howell na 2 do 15 stołów, Mitchell z dwiema klasyfikacjami na
3 do 30 stołów, każdy także z połową stołu, Mitchell z jedną klasyfikacją przez
zamianę kierunków, Mitchell z czekaniem i gry w kilku sektorach. Każdy jest
sprawdzany tak jak plik ruchu; --guides drukuje jego zestaw, a --movement
zapisuje jego plik. Howell na 2 do 7 stołów i zwykły Mitchell na 2 do 18 stołów,
najwyżej z --section i --single, drukują klasyczne karty; każdy inny ruch
i każda opcja kształtująca Mitchella drukuje karty, które podają każde
przejście: pauzę i rozdania niegrane, rundę zamiany kierunków, przeskok, stół
wspólny, rozdania wspólne z którymi stołami, rozdania na stolik rozdań lub z
niego. Na przykład:
    ostrana howell 12 --pdf cards.pdf
    ostrana mitchell 7.5 --arrow-switch auto --guides --pdf kit.pdf
    ostrana mitchell 6.5 --hesitation --movement game.csv
    ostrana mitchell 7,8 --section A,B --pdf cards.pdf
  --cards classic|moves
                      klasyczne karty, jeśli ruch je ma, albo karty, które
                      podają każde przejście

Ruch Howella:
  TABLES              %1;
                      kilka, np. 7,8, to sektory A, B, ... jednej gry
  --section TEXT      litery sektorów, po jednej dla każdego, rozdzielone
                      przecinkami (A,B); każda do %7 znaków, w dowolnym
                      piśmie, które drukuje zainstalowana czcionka
  --rounds N          rundy do rozegrania, od %2 do maksimum ruchu; mniej
                      daje Howella trzy czwarte, którego zrównoważenie podaje
                      arkusz zbiorczy
  --boards N          rozdania na rundę, od %3 do %4
                      Bez nich liczby własne ruchu:
%5  --guides            drukuje karty par sędziego zamiast kart stołów:
                      arkusz zbiorczy całego ruchu z tym, dokąd idą rozdania,
                      i wynikami sprawdzenia, potem kartę z trasą dla każdej
                      pary
  --movement FILE     zapisuje ruch jako CSV dla programu liczącego wyniki
                      zamiast drukować: wiersz nagłówka, potem wiersz dla
                      każdej rundy i stołu z kolumnami round, table, ns_pair,
                      ew_pair, first_board, last_board i relay (1 lub 0);
                      brakująca para połowy stołu to 0. Plik jest zastępowany
                      dopiero, gdy zostanie zapisany w całości; - pisze na
                      standardowe wyjście. Nie z --pdf, --printer ani --paper.

Ruch Mitchella:
  TABLES              %6;
                      kilka, np. 7,8, to sektory A, B, ... jednej gry
  --section TEXT      litery sektora: do %7 znaków w dowolnym piśmie,
                      które drukuje zainstalowana czcionka, drukowane wielkimi
                      literami; domyślnie A; mogą być puste
                      dla jednego sektora; dla kilku po jednej dla każdego,
                      rozdzielone przecinkami (A,B)
  --single            drukuje tylko kartę ostatniego stołu
  --guides            drukuje karty par sędziego ruchu Mitchella na %8 do %9
                      stołów zamiast jego kart stołów: arkusz zbiorczy, potem
                      kartę dla każdej pary każdej linii
  --movement FILE     zapisuje ten ruch jako plik ruchu (zob. niżej) zamiast
                      drukować
  --rounds N          rundy, od 1 do liczby własnej ruchu: tyle, ile stołów,
                      o jedną mniej z przeskokiem, o jedną więcej z czekaniem
  --boards N          rozdania na rundę, od %3 do %4; domyślnie %10
  --even skip|relay   dla parzystej liczby stołów: pary WE przeskakują jeden
                      stół po połowie rund (skip, domyślnie) albo stół 1
                      i ostatni grają wspólne rozdania, a jeden komplet leży
                      na stoliku rozdań między dwoma środkowymi stołami
  --missing ns|ew     para, której brakuje przy połowie stołu: para NS
                      najwyższego stołu (ns, domyślnie), której pary WE po
                      kolei tam pauzują, albo najwyższa para WE (ew), której
                      przeciwnicy pauzują tam, gdzie by była; tamtejsze
                      rozdania nie są grane i idą dalej
  --arrow-switch ROUNDS|auto
                      jedna klasyfikacja: w tych rundach (6,7) pary NS grają
                      karty WE; auto wybiera rundy, które najrówniej porównują
                      wszystkie pary, przy remisie późniejsze
  --hesitation        Mitchell z czekaniem dla nieparzystej liczby stołów,
                      także z połową stołu: jedna klasyfikacja, o rundę więcej

Pliki ruchu:
  movement FILE       czyta plik ruchu i drukuje jego karty stołów: po jednej
                      dla każdego stołu każdego sektora, z rundami stołu
                      i tym, dokąd idą jego pary i rozdania
  --guides            drukuje zamiast nich karty par sędziego: arkusz zbiorczy
                      dla każdego sektora, potem kartę dla każdej pary
  --title TEXT        nagłówek kart stołów i kart par: do %14 znaków
                      w dowolnym piśmie, które drukuje zainstalowana czcionka;
                      bez niego nazwa pliku bez folderu i rozszerzenia
  --encoding utf-8|windows-1250|latin-1
                      kodowanie pliku; bez niego UTF-8, jeśli plik jest
                      w UTF-8, inaczej Windows-1250, jeśli wskazują na to jego
                      litery, inaczej Latin-1; sprawdzenie podaje, które użyto
  movement FILE --check
                      czyta plik ruchu i wypisuje wyniki sprawdzenia: pary,
                      stoły, rundy i rozdania każdego sektora, pary, które
                      spotykają się dwa razy lub nigdy, ile razy grane jest
                      każde rozdanie, rozdania wspólne lub na stoliku rozdań,
                      pauzy i na ilu rozdaniach porównywane są każde dwie pary
  movement FILE --movement FILE
                      czyta plik ruchu i zapisuje go z powrotem jako plik
                      Ostrany; - pisze go na standardowe wyjście
  Plik ruchu to CSV z wierszem nagłówka. Jego kolumny, rozpoznawane po nazwie
  bez względu na wielkość liter i kolejność: round, table, ns_pair, ew_pair,
  first_board i last_board albo boards (&quot;5-6;17-18&quot;) oraz section (do 3 znaków,
  domyślnie A); inne nie są czytane. Czytane są też nazwy zapisywane przez
  programy liczące wyniki: RoundNumber, TableNumber, NSPair lub PairNS, EWPair
  lub PairEW, LowBoard(Number) i HighBoard(Number). Para 0 lub pusta komórka
  to brak pary. Na przykład:
    round,table,ns_pair,ew_pair,first_board,last_board
    1,1,1,2,1,3
    1,2,3,4,4,6
  Plik, który nie jest ruchem, jest odrzucany z jednym wierszem na
  standardowym wyjściu błędów dla każdego problemu, FILE:LINE: co jest nie tak,
  i kodem wyjścia 2.

Gdy wieczór się zmienia (howell, mitchell i movement FILE):
  --absent PAIR@ROUNDS
                      para jest nieobecna w tych rundach: 7@1 (runda 1),
                      7@6- (od rundy 6 do ostatniej), 7@1-2; w sektorze
                      z dwiema klasyfikacjami z linią, 7NS lub 3EW; w ruchu
                      z kilkoma sektorami najpierw sektor, B:7NS. Jej
                      przeciwnicy pauzują, rozdania tego stołu czekają i idą
                      dalej. Można podać więcej niż raz
  --present PAIR@ROUNDS
                      para jest obecna w tych rundach: zajmuje miejsce
                      brakującej pary połowy stołu albo miejsce, które
                      opuściła. Można podać więcej niż raz
  --tables LIST       drukuje tylko karty tych stołów: 3,5-7
                      (B:3 dla stołu sektora B)
  --pairs LIST        drukuje tylko karty tych par: 3,5-7 albo 7NS,2EW
                      w sektorze z dwiema klasyfikacjami; z --guides także
                      arkusz zbiorczy
  --changed-from FILE drukuje tylko karty stołów i karty par, które różnią się
                      od kart ruchu z pliku FILE (ruch jak wydrukowany
                      najpierw, jak zapisał go --movement), z nowym arkuszem
                      zbiorczym
  Zmieniony ruch jest sprawdzany i drukowany jak każdy inny, a --movement
  go zapisuje, nieobecną parę jako 0. Karty mitchella podają wtedy każde
  przejście, tak jak karty howella z --absent lub --present.

Gracze na kartach par:
  --names FILE        nazwiska graczy par, plik CSV z kolumnami pair (lub
                      PairNumber) i names (lub Name, albo player1 i player2),
                      section i line (NS lub EW), gdzie są potrzebne: na
                      kartach par pod numerem pary, oraz arkusz miejsc
                      startowych uporządkowany według nazwisk
  --large-print       karty par i arkusz miejsc startowych czcionką większą
                      co najmniej o 30%, karta na pół strony

Wyjście:
  --pdf FILE          zapisuje karty do pliku PDF; plik jest zastępowany
                      dopiero, gdy całe zadanie zostanie zapisane; - pisze PDF
                      na standardowe wyjście (nie na terminal)
  --printer NAME      drukuje na tej drukarce (zob. --list-printers)
                      Bez żadnej z nich: domyślna drukarka.
  --paper SIZE        %11 (dowolna wielkość liter); bez niej
                      domyślny papier drukarki
  --language CODE     język drukowanych stron, jeden z
                      %15; bez niej
                      język pulpitu, jeśli Ostrana go ma, inaczej angielski

Inne:
  --list-printers     wypisuje drukarki, z zaznaczoną domyślną
  --help              pokazuje ten tekst
  --version           pokazuje wersję programu

Kod wyjścia:
  0  wydrukowano
  1  drukarka zawiodła albo nie udało się zapisać pliku PDF lub pliku ruchu
  2  błędne dane: nic nie jest drukowane i żaden plik nie jest tworzony ani
     zmieniany

Czcionki: karty są składane czcionkami %12 i %13.
Jeśli ich brakuje, zainstaluj fonts-liberation2: jego Liberation Sans
i Liberation Serif mają te same metryki, więc karty zachowują swój układ.
</translation>
    </message>
    <message>
        <source>                      %1 tables: rounds %2 (%3 to %4), boards %5
</source>
        <extracomment>A line of --help under --rounds, kept at its indent: %1 the tables, %2 the rounds of the classic Howell, %3 to %4 the rounds it may play, %5 its boards a round</extracomment>
        <translation>                      stoły %1: rundy %2 (%3 do %4), rozdania %5
</translation>
    </message>
    <message>
        <source>                      %1 to %2 tables: every round of the complete Howell
                        (%3 for %1 tables to %4 for %2), boards %5
</source>
        <extracomment>Two lines of --help under --rounds, kept at their indent: %1 to %2 the tables, %3 and %4 their rounds, %5 the boards a round</extracomment>
        <translation>                      stoły %1 do %2: każda runda pełnego Howella
                        (%3 dla %1 stołów do %4 dla %2), rozdania %5
</translation>
    </message>
</context>
<context>
    <name>Input</name>
    <message>
        <source>it is a pipe, a device or a socket, not a file</source>
        <extracomment>Why a file named on the command line or in the window cannot be read, after &quot;cannot read it: &quot;</extracomment>
        <translation>to potok, urządzenie lub gniazdo, a nie plik</translation>
    </message>
    <message>
        <source>%1: cannot read it: %2</source>
        <extracomment>%1 is the file as given (&quot;club.csv&quot;), %2 the system&apos;s words (&quot;Permission denied&quot;)</extracomment>
        <translation>%1: nie można go odczytać: %2</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>%1 Table</source>
        <extracomment>The title of a Howell&apos;s cards: %1 its tables (&quot;7&quot;, &quot;3½&quot;)</extracomment>
        <translation>Stołów: %1</translation>
    </message>
    <message>
        <source>%1 Table Howell Movement</source>
        <extracomment>The name of a set of Howell cards: %1 its tables (&quot;7&quot;, &quot;3½&quot;)</extracomment>
        <translation>Howell, stołów: %1</translation>
    </message>
    <message>
        <source>%1 Table Mitchell Movement</source>
        <extracomment>The name of a set of Mitchell cards: %1 its tables</extracomment>
        <translation>Mitchell, stołów: %1</translation>
    </message>
    <message>
        <source>%1 Table Howell</source>
        <extracomment>A movement of the library: %1 its tables (&quot;12&quot;, &quot;7½&quot;)</extracomment>
        <translation>Howell, stołów: %1</translation>
    </message>
    <message>
        <source>%1 Table Mitchell</source>
        <extracomment>A movement of the library: %1 its tables (&quot;7&quot;, &quot;7½&quot;)</extracomment>
        <translation>Mitchell, stołów: %1</translation>
    </message>
    <message>
        <source>%1 Table Mitchell (skip)</source>
        <extracomment>A Mitchell of an even number of tables in which the E/W pairs skip a table once</extracomment>
        <translation>Mitchell, stołów: %1 (przeskok)</translation>
    </message>
    <message>
        <source>%1 Table Mitchell (relay)</source>
        <extracomment>A Mitchell of an even number of tables with a set of boards on a relay stand</extracomment>
        <translation>Mitchell, stołów: %1 (stół wspólny)</translation>
    </message>
    <message>
        <source>%1 Table Hesitation Mitchell</source>
        <extracomment>A movement of the library: %1 its tables (&quot;7&quot;, &quot;6½&quot;)</extracomment>
        <translation>Mitchell z czekaniem, stołów: %1</translation>
    </message>
    <message>
        <source>The classic Howell schedule</source>
        <extracomment>The description of a library movement, its facts apart by semicolons</extracomment>
        <translation>Klasyczny rozkład Howella</translation>
    </message>
    <message>
        <source>Complete Howell, %1 sets</source>
        <extracomment>A fact of a movement&apos;s description: %1 the sets of boards</extracomment>
        <translation>Pełny Howell, kompletów: %1</translation>
    </message>
    <message>
        <source>every two pairs compared on %1 sets</source>
        <extracomment>A fact of a movement&apos;s description, after a semicolon</extracomment>
        <translation>każde dwie pary porównane na kompletach: %1</translation>
    </message>
    <message>
        <source>every two pairs compared on %1 to %2 sets</source>
        <extracomment>A fact of a movement&apos;s description, after a semicolon</extracomment>
        <translation>każde dwie pary porównane na %1 do %2 kompletach</translation>
    </message>
    <message>
        <source>cyclic over Z15, directions from the Singer difference set</source>
        <extracomment>How a complete Howell is built, after a semicolon</extracomment>
        <translation>cykliczny nad Z15, kierunki ze zbioru różnicowego Singera</translation>
    </message>
    <message>
        <source>cyclic, directions from the Paley difference set</source>
        <extracomment>How a complete Howell is built, after a semicolon</extracomment>
        <translation>cykliczny, kierunki ze zbioru różnicowego Paleya</translation>
    </message>
    <message>
        <source>over the field GF(27), directions from its squares</source>
        <extracomment>How a complete Howell is built, after a semicolon</extracomment>
        <translation>nad ciałem GF(27), kierunki z jego kwadratów</translation>
    </message>
    <message>
        <source>over the field GF(25), directions from its squares</source>
        <extracomment>How a complete Howell is built, after a semicolon</extracomment>
        <translation>nad ciałem GF(25), kierunki z jego kwadratów</translation>
    </message>
    <message>
        <source>cyclic over Z21, directions from a set found by search</source>
        <extracomment>How a complete Howell is built, after a semicolon</extracomment>
        <translation>cykliczny nad Z21, kierunki ze zbioru znalezionego przeszukiwaniem</translation>
    </message>
    <message>
        <source>cyclic, directions from the quadratic residues</source>
        <extracomment>How a complete Howell is built, after a semicolon</extracomment>
        <translation>cykliczny, kierunki z reszt kwadratowych</translation>
    </message>
    <message>
        <source>pair %1 absent, its opponent sits out</source>
        <extracomment>A fact of a half-table Howell&apos;s description, after a semicolon: %1 the pair missing</extracomment>
        <translation>brak pary %1, jej przeciwnik pauzuje</translation>
    </message>
    <message>
        <source>One winner: the moving pairs play N/S at table %1 for a round; arrow-switch in the last round</source>
        <extracomment>The description of a hesitation Mitchell: %1 its highest table</extracomment>
        <translation>Jedna klasyfikacja: pary przesiadające się grają przez rundę NS przy stole %1; zamiana kierunków w ostatniej rundzie</translation>
    </message>
    <message>
        <source>no N/S pair 1, E/W pairs sit out there in turn</source>
        <extracomment>A fact of a movement&apos;s description, after a semicolon</extracomment>
        <translation>brak pary NS 1, pary WE pauzują tam po kolei</translation>
    </message>
    <message>
        <source>N/S pairs stay, E/W pairs move up a table, boards down one</source>
        <extracomment>The description of a Mitchell, its facts apart by semicolons</extracomment>
        <translation>pary NS zostają, pary WE idą o stół w górę, rozdania o jeden w dół</translation>
    </message>
    <message>
        <source>E/W pairs skip a table after round %1</source>
        <extracomment>A fact of a movement&apos;s description, after a semicolon</extracomment>
        <translation>pary WE przeskakują jeden stół po rundzie %1</translation>
    </message>
    <message>
        <source>tables 1 and %1 share boards, one set on a relay stand</source>
        <extracomment>A fact of a movement&apos;s description, after a semicolon: %1 the highest table</extracomment>
        <translation>stoły 1 i %1 grają wspólne rozdania, jeden komplet na stoliku rozdań</translation>
    </message>
    <message>
        <source>no N/S pair %1, its E/W pairs sit out</source>
        <extracomment>A fact of a half-table Mitchell&apos;s description, after a semicolon: %1 the pair missing</extracomment>
        <translation>brak pary NS %1, jej pary WE pauzują</translation>
    </message>
    <message>
        <source>an arrow-switch makes one winner</source>
        <extracomment>The last fact of a Mitchell&apos;s description, after a semicolon</extracomment>
        <translation>zamiana kierunków daje jedną klasyfikację</translation>
    </message>
    <message>
        <source>A game has at most %1 sections, not %2</source>
        <translation>Gra ma najwyżej %1 sektorów, nie %2</translation>
    </message>
    <message>
        <source>%1 section names for %2 sections</source>
        <extracomment>A refusal: the names given do not match the sections</extracomment>
        <translation>%1 nazw sektorów dla %2 sektorów</translation>
    </message>
    <message>
        <source>A hesitation Mitchell has an odd number of tables, not %1</source>
        <translation>Mitchell z czekaniem ma nieparzystą liczbę stołów, nie %1</translation>
    </message>
    <message>
        <source>A hesitation Mitchell&apos;s half table lacks N/S pair 1, not an E/W pair</source>
        <translation>W połowie stołu Mitchella z czekaniem brakuje pary NS 1, nie pary WE</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3 to %4</source>
        <extracomment>A refusal: %1 what is out of bounds (&quot;Mitchell tables&quot;, &quot;Rounds&quot;), %2 the value given, %3 and %4 the bounds</extracomment>
        <translation>%1 %2 jest poza zakresem %3 do %4</translation>
    </message>
    <message>
        <source>Howell pairs</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;: the pairs of a Howell</extracomment>
        <translation>Pary Howella</translation>
    </message>
    <message>
        <source>Mitchell tables</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Stoły Mitchella</translation>
    </message>
    <message>
        <source>Hesitation Mitchell tables</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Stoły Mitchella z czekaniem</translation>
    </message>
    <message>
        <source>Tables of a half-table Mitchell</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Stoły Mitchella z połową stołu</translation>
    </message>
    <message>
        <source>Rounds</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Rundy</translation>
    </message>
    <message>
        <source>Rounds to play</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Rundy do rozegrania</translation>
    </message>
    <message>
        <source>Boards per round</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Rozdania na rundę</translation>
    </message>
    <message>
        <source>Arrow-switch round</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Runda zamiany kierunków</translation>
    </message>
    <message>
        <source>Round</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;: a round of a section</extracomment>
        <translation>Runda</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;: a table of a section</extracomment>
        <translation>Stół</translation>
    </message>
    <message>
        <source>Section</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;: a section&apos;s place in a game, from 0</extracomment>
        <translation>Sektor</translation>
    </message>
    <message>
        <source>Side</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;: a side of a card, 0 to 3</extracomment>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Round %1, table %2 is missing from the section&apos;s plays</source>
        <translation>W rozgrywkach sektora brakuje rundy %1, stołu %2</translation>
    </message>
    <message>
        <source>N/S</source>
        <extracomment>The North-South line or seat, short, as on the cards and in the findings</extracomment>
        <translation>NS</translation>
    </message>
    <message>
        <source>E/W</source>
        <extracomment>The East-West line or seat, short, as on the cards and in the findings</extracomment>
        <translation>WE</translation>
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
        <translation>„%1”</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB, the most a movement file can be</source>
        <translation>plik jest większy niż 1 MiB, największy dopuszczalny plik ruchu</translation>
    </message>
    <message>
        <source>a quoted cell starts on this line and is never closed</source>
        <translation>komórka w cudzysłowie zaczyna się w tym wierszu i nigdy się nie kończy</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>the file has a header but no rows</source>
        <translation>plik ma nagłówek, ale nie ma wierszy</translation>
    </message>
    <message>
        <source>the header names the %1 column twice: %2 and %3</source>
        <extracomment>%1 the column&apos;s name as the program writes it (&quot;round&quot;), %2 and %3 the names in the file, quoted</extracomment>
        <translation>nagłówek dwa razy podaje kolumnę %1: %2 i %3</translation>
    </message>
    <message>
        <source>the header has no %1 column</source>
        <extracomment>%1 the column&apos;s name as the program writes it (&quot;ns_pair&quot;)</extracomment>
        <translation>nagłówek nie ma kolumny %1</translation>
    </message>
    <message>
        <source>the header has a first_board column but no last_board column</source>
        <extracomment>first_board and last_board are column names, written as they are</extracomment>
        <translation>nagłówek ma kolumnę first_board, ale nie ma kolumny last_board</translation>
    </message>
    <message>
        <source>the header has a last_board column but no first_board column</source>
        <extracomment>first_board and last_board are column names, written as they are</extracomment>
        <translation>nagłówek ma kolumnę last_board, ale nie ma kolumny first_board</translation>
    </message>
    <message>
        <source>the header has no boards column, nor first_board and last_board columns</source>
        <extracomment>boards, first_board and last_board are column names, written as they are</extracomment>
        <translation>nagłówek nie ma kolumny boards ani kolumn first_board i last_board</translation>
    </message>
    <message>
        <source>the most rounds a section can have</source>
        <extracomment>After &quot;round 61 is past 60, &quot;</extracomment>
        <translation>najwięcej rund, jakie może mieć sektor</translation>
    </message>
    <message>
        <source>the most tables a section can have</source>
        <extracomment>After &quot;table 61 is past 60, &quot;</extracomment>
        <translation>najwięcej stołów, jakie może mieć sektor</translation>
    </message>
    <message>
        <source>the highest pair number</source>
        <extracomment>After &quot;ns_pair 1000 is past 999, &quot;</extracomment>
        <translation>najwyższy numer pary</translation>
    </message>
    <message>
        <source>the highest board number</source>
        <extracomment>After &quot;board 1000 is past 999, &quot;</extracomment>
        <translation>najwyższy numer rozdania</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1 the column&apos;s name as the file writes it (&quot;round&quot;)</extracomment>
        <translation>%1 jest puste</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the cell quoted</extracomment>
        <translation>%1 %2 nie jest liczbą całkowitą</translation>
    </message>
    <message>
        <source>%1 %2 is below 1</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the number</extracomment>
        <translation>%1 %2 jest mniejsze niż 1</translation>
    </message>
    <message>
        <source>%1 %2 is below 1 (0 or an empty cell is no pair)</source>
        <extracomment>%1 the column&apos;s name as the file writes it (&quot;ns_pair&quot;), %2 the number</extracomment>
        <translation>%1 %2 jest mniejsze niż 1 (0 lub pusta komórka to brak pary)</translation>
    </message>
    <message>
        <source>%1 %2 is past %3, %4</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the number, %3 the bound, %4 what the bound is (&quot;the highest pair number&quot;)</extracomment>
        <translation>%1 %2 przekracza %3, %4</translation>
    </message>
    <message>
        <source>%1 %2 has more than %3 characters</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the cell quoted, %3 the most</extracomment>
        <translation>%1 %2 ma więcej niż %3 znaków</translation>
    </message>
    <message>
        <source>%1 %2 has a character that cannot be printed: %3</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the cell quoted, %3 the character quoted</extracomment>
        <translation>%1 %2 ma znak, którego nie da się wydrukować: %3</translation>
    </message>
    <message>
        <source>%1 %2 is blank: leave the cell empty for section A</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the cell quoted</extracomment>
        <translation>%1 %2 jest puste: dla sektora A zostaw komórkę bez niczego</translation>
    </message>
    <message>
        <source>%1 %2 is not 0 or 1</source>
        <extracomment>%1 the column&apos;s name as the file writes it (&quot;switch&quot;), %2 the cell quoted</extracomment>
        <translation>%1 %2 nie jest 0 ani 1</translation>
    </message>
    <message>
        <source>%1 %2 is not 1 or 2</source>
        <extracomment>%1 the column&apos;s name as the file writes it (&quot;winners&quot;), %2 the cell quoted</extracomment>
        <translation>%1 %2 nie jest 1 ani 2</translation>
    </message>
    <message>
        <source>%1 %2 is above %3 %4</source>
        <extracomment>%1 and %3 the columns&apos; names as the file writes them (&quot;first_board&quot;, &quot;last_board&quot;), %2 and %4 their numbers</extracomment>
        <translation>%1 %2 jest większe niż %3 %4</translation>
    </message>
    <message>
        <source>%1 %2 is not a list of boards such as 5-6;17-18</source>
        <extracomment>%1 the column&apos;s name as the file writes it (&quot;boards&quot;), %2 the cell quoted</extracomment>
        <translation>%1 %2 nie jest listą rozdań, np. 5-6;17-18</translation>
    </message>
    <message>
        <source>board</source>
        <extracomment>In &quot;board 1000 is past 999, the highest board number&quot;: a board of a boards cell</extracomment>
        <translation>rozdanie</translation>
    </message>
    <message>
        <source>first board %1 is above last board %2 in %3 %4</source>
        <extracomment>%3 the column&apos;s name as the file writes it (&quot;boards&quot;), %4 the cell quoted</extracomment>
        <translation>pierwsze rozdanie %1 jest większe niż ostatnie rozdanie %2 w %3 %4</translation>
    </message>
    <message>
        <source>board %1 is listed twice in %2 %3</source>
        <extracomment>%2 the column&apos;s name as the file writes it (&quot;boards&quot;), %3 the cell quoted</extracomment>
        <translation>rozdanie %1 występuje dwa razy w %2 %3</translation>
    </message>
    <message>
        <source>pair %1</source>
        <extracomment>At the start of a problem: %1 a pair (&quot;5&quot;, &quot;5 N/S&quot;)</extracomment>
        <translation>para %1</translation>
    </message>
    <message>
        <source>section %1, %2</source>
        <extracomment>A problem of one section of the file: %1 the section&apos;s name, %2 the problem (&quot;round 3, table 2 is given twice (also on line 5)&quot;)</extracomment>
        <translation>sektor %1, %2</translation>
    </message>
    <message>
        <source>table %1 has no pairs and no boards in any row</source>
        <translation>stół %1 nie ma par ani rozdań w żadnym wierszu</translation>
    </message>
    <message>
        <source>round %1 has no pairs and no boards in any row</source>
        <translation>runda %1 nie ma par ani rozdań w żadnym wierszu</translation>
    </message>
    <message>
        <source>%1 is %2 here but %3 on line %4: a section has one winner or two</source>
        <extracomment>%1 the column&apos;s name as the file writes it (&quot;winners&quot;), %2 and %3 its numbers, %4 a line of the file</extracomment>
        <translation>%1 to tu %2, a w wierszu %4 %3: sektor ma jedną klasyfikację albo dwie</translation>
    </message>
    <message>
        <source>round %1, table %2 is given twice (also on line %3)</source>
        <translation>runda %1, stół %2 podane dwa razy (także w wierszu %3)</translation>
    </message>
    <message>
        <source>%1 plays against itself</source>
        <extracomment>%1 &quot;pair 5&quot;, &quot;pair 5 N/S&quot;</extracomment>
        <translation>%1 gra sama ze sobą</translation>
    </message>
    <message>
        <source>%1 is at two tables in round %2: tables %3 and %4 (also on line %5)</source>
        <extracomment>%1 &quot;pair 5&quot;, &quot;pair 5 N/S&quot;, %5 a line of the file</extracomment>
        <translation>%1 jest przy dwóch stołach w rundzie %2: przy stołach %3 i %4 (także w wierszu %5)</translation>
    </message>
    <message>
        <source>pairs %1 and %2 meet with no boards</source>
        <extracomment>%1 and %2 pairs (&quot;5&quot;, &quot;5 N/S&quot;)</extracomment>
        <translation>pary %1 i %2 spotykają się bez rozdań</translation>
    </message>
    <message>
        <source>%1 plays board %2 again (it plays it in round %3)</source>
        <extracomment>%1 &quot;pair 5&quot;, &quot;pair 5 N/S&quot;</extracomment>
        <translation>%1 gra ponownie rozdanie %2 (gra je w rundzie %3)</translation>
    </message>
    <message>
        <source>section %1 is one more than %2, the most sections a file can hold</source>
        <extracomment>%1 the section&apos;s name quoted, %2 the most (26)</extracomment>
        <translation>sektor %1 to o jeden więcej niż %2, najwięcej sektorów w pliku</translation>
    </message>
    <message>
        <source>%1 %2 has a letter with no capital of its own: %3</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the cell quoted, %3 the letter quoted</extracomment>
        <translation>%1 %2 ma literę bez własnej wielkiej litery: %3</translation>
    </message>
    <message>
        <source>the file is not %1: this line holds the byte %2</source>
        <extracomment>A refusal of a movement file read in the encoding the user chose: %1 the encoding (&quot;UTF-8&quot;, &quot;Windows-1250&quot;, &quot;Latin-1&quot;), %2 the byte in hexadecimal (&quot;0xE9&quot;)</extracomment>
        <translation>plik nie jest w kodowaniu %1: ten wiersz zawiera bajt %2</translation>
    </message>
    <message>
        <source>Read as %1, guessed.</source>
        <extracomment>The check&apos;s first line: how the file&apos;s bytes were read, %1 the encoding (&quot;Windows-1250&quot;)</extracomment>
        <translation>Odczytano jako %1 (rozpoznane).</translation>
    </message>
    <message>
        <source>Read as %1, as chosen.</source>
        <extracomment>The same, for an encoding the user chose with --encoding</extracomment>
        <translation>Odczytano jako %1 (wybrane).</translation>
    </message>
    <message>
        <source>no installed font can print %1</source>
        <extracomment>A title, a name or section letters hold a character that no font draws: %1 is its code (&quot;U+0E01&quot;)</extracomment>
        <translation>żadna zainstalowana czcionka nie drukuje %1</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Nie wybrano drukarki domyślnej</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Trwa drukowanie</translation>
    </message>
    <message>
        <source>Printer is not currently printing</source>
        <translation>Drukarka teraz nie drukuje</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>the window</source>
        <translation>okno</translation>
    </message>
    <message>
        <source>desktop part</source>
        <translation>część okna</translation>
    </message>
    <message>
        <source>the printers</source>
        <translation>drukarki</translation>
    </message>
    <message>
        <source>printers part</source>
        <translation>część drukarek</translation>
    </message>
    <message>
        <source>%1 cannot be reached: %2; reinstall ostrana.</source>
        <extracomment>%1 what is missing (&quot;the printers&quot;), %2 why, naming the file</extracomment>
        <translation>%1: brak dostępu: %2; zainstaluj Ostranę ponownie.</translation>
    </message>
    <message>
        <source>%1 is not the program&apos;s %2</source>
        <extracomment>%1 the file, %2 the part (&quot;printers part&quot;)</extracomment>
        <translation>%1 to nie jest %2 programu</translation>
    </message>
    <message>
        <source>%1 belongs to Ostrana %2, not to this Ostrana %3</source>
        <extracomment>%1 the file, %2 its version, %3 the program&apos;s</extracomment>
        <translation>%1 należy do Ostrany %2, a nie do tej Ostrany %3</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>%1 written to %2</source>
        <translation>%1 zapisano do %2</translation>
    </message>
    <message>
        <source>%1 sent to %2</source>
        <translation>%1 wysłano do %2</translation>
    </message>
    <message>
        <source>%1 printed on %2</source>
        <translation>%1 wydrukowano na %2</translation>
    </message>
    <message numerus="yes">
        <source>%n cards written to %1</source>
        <extracomment>%1 is the file&apos;s name, or the printer&apos;s</extracomment>
        <translation>
            <numerusform>%n kartę zapisano do %1</numerusform>
            <numerusform>%n karty zapisano do %1</numerusform>
            <numerusform>%n kart zapisano do %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards sent to %1</source>
        <translation>
            <numerusform>%n kartę wysłano do %1</numerusform>
            <numerusform>%n karty wysłano do %1</numerusform>
            <numerusform>%n kart wysłano do %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards printed on %1</source>
        <translation>
            <numerusform>%n kartę wydrukowano na %1</numerusform>
            <numerusform>%n karty wydrukowano na %1</numerusform>
            <numerusform>%n kart wydrukowano na %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cards for tables %1</source>
        <extracomment>%1 lists the tables: &quot;4 and 9&quot;</extracomment>
        <translation>
            <numerusform>karta stołu %1</numerusform>
            <numerusform>karty stołów %1</numerusform>
            <numerusform>karty stołów %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>guide cards for pairs %1</source>
        <extracomment>%1 lists the pairs: &quot;7NS and 2EW&quot;</extracomment>
        <translation>
            <numerusform>karta pary %1</numerusform>
            <numerusform>karty par %1</numerusform>
            <numerusform>karty par %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (none for tables %2, where nobody sits)</source>
        <extracomment>%1 says what printed where, %2 lists the tables that have no card (&quot;9&quot;, &quot;B:9&quot;)</extracomment>
        <translation>
            <numerusform>%1 (brak karty dla stołu %2, przy którym nikt nie siedzi)</numerusform>
            <numerusform>%1 (brak kart dla stołów %2, przy których nikt nie siedzi)</numerusform>
            <numerusform>%1 (brak kart dla stołów %2, przy których nikt nie siedzi)</numerusform>
        </translation>
    </message>
    <message>
        <source>Master sheet</source>
        <translation>Arkusz zbiorczy</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>Karty par</translation>
    </message>
    <message>
        <source>%1 (the queue is paused)</source>
        <translation>%1 (kolejka jest wstrzymana)</translation>
    </message>
    <message>
        <source>%1 (the queue is paused: %2)</source>
        <translation>%1 (kolejka jest wstrzymana: %2)</translation>
    </message>
    <message>
        <source>Preview cancelled</source>
        <translation>Podgląd anulowany</translation>
    </message>
    <message>
        <source>Printing cancelled: nothing was printed</source>
        <translation>Drukowanie anulowane: nic nie wydrukowano</translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <translation>
            <numerusform>%n karta</numerusform>
            <numerusform>%n karty</numerusform>
            <numerusform>%n kart</numerusform>
        </translation>
    </message>
    <message>
        <source>The job was stopped</source>
        <translation>Zadanie zostało zatrzymane</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>the master sheet does not fit the page, even in %2-point type: %1</source>
        <extracomment>A refusal, one clause after &quot;ostrana: &quot;: %2 the smallest size of type in points, %1 what does not fit (&quot;its proof does not fit&quot;)</extracomment>
        <translation>arkusz zbiorczy nie mieści się na stronie nawet czcionką %2 pt: %1</translation>
    </message>
    <message>
        <source>the master sheet of %3 does not fit the page, even in %2-point type: %1</source>
        <extracomment>The same in a game of sections: %3 is &quot;Section B&quot;</extracomment>
        <translation>arkusz zbiorczy (%3) nie mieści się na stronie nawet czcionką %2 pt: %1</translation>
    </message>
    <message>
        <source>table %1&apos;s column is wider than the page</source>
        <extracomment>After &quot;the master sheet does not fit the page, even in 6-point type: &quot;; %1 the table</extracomment>
        <translation>kolumna stołu %1 jest szersza niż strona</translation>
    </message>
    <message>
        <source>table %1&apos;s column and the stand are wider than the page</source>
        <translation>kolumna stołu %1 i stolik rozdań są szersze niż strona</translation>
    </message>
    <message>
        <source>a line of its proof is wider than the page</source>
        <translation>wiersz sprawdzenia jest szerszy niż strona</translation>
    </message>
    <message>
        <source>its proof does not fit</source>
        <translation>sprawdzenie się nie mieści</translation>
    </message>
</context>
<context>
    <name>Starting</name>
    <message>
        <source>the header has no pair column (pair or PairNumber)</source>
        <extracomment>A names file&apos;s refusal: its header lacks the column of pair numbers</extracomment>
        <translation>nagłówek nie ma kolumny pary (pair lub PairNumber)</translation>
    </message>
    <message>
        <source>the header has no names column (names, Name, or player1 and player2)</source>
        <translation>nagłówek nie ma kolumny nazwisk (names, Name albo player1 i player2)</translation>
    </message>
    <message>
        <source>the file has a header but no rows</source>
        <translation>plik ma nagłówek, ale nie ma wierszy</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB, the most a names file can be</source>
        <translation>plik jest większy niż 1 MiB, największy dopuszczalny plik nazwisk</translation>
    </message>
    <message>
        <source>a quoted cell starts on this line and is never closed</source>
        <translation>komórka w cudzysłowie zaczyna się w tym wierszu i nigdy się nie kończy</translation>
    </message>
    <message>
        <source>the pair %1 is not a pair number</source>
        <extracomment>%1 is the cell as the file has it, in quotes</extracomment>
        <translation>para %1 nie jest numerem pary</translation>
    </message>
    <message>
        <source>section %1 is not in the movement</source>
        <extracomment>%1 is the cell as the file has it, in quotes</extracomment>
        <translation>sektora %1 nie ma w ruchu</translation>
    </message>
    <message>
        <source>pair %1 needs its section: the movement has sections %2</source>
        <extracomment>%1 is a pair number; %2 lists the movement&apos;s sections: &quot;A and B&quot;</extracomment>
        <translation>para %1 wymaga podania sektora: ruch ma sektory %2</translation>
    </message>
    <message>
        <source>the line %1 is not NS or EW</source>
        <extracomment>%1 is the cell as the file has it, in quotes</extracomment>
        <translation>linia %1 to nie NS ani EW</translation>
    </message>
    <message>
        <source>pair %1 needs its line (NS or EW): %2 has two winners</source>
        <extracomment>%1 is a pair number; %2 names its section: &quot;Section A&quot;</extracomment>
        <translation>para %1 wymaga podania linii (NS lub EW): %2 ma dwie klasyfikacje</translation>
    </message>
    <message>
        <source>pair %1 is not in the movement</source>
        <extracomment>%1 is the pair: &quot;9&quot;, or &quot;9 N/S&quot; in a two-winner section</extracomment>
        <translation>pary %1 nie ma w ruchu</translation>
    </message>
    <message>
        <source>pair %1 has no names</source>
        <translation>para %1 nie ma nazwisk</translation>
    </message>
    <message>
        <source>pair %1 is named twice (also on line %2)</source>
        <extracomment>%2 is the line of the file where the pair was named first</extracomment>
        <translation>para %1 jest podana dwa razy (także w wierszu %2)</translation>
    </message>
    <message>
        <source>Starting places</source>
        <extracomment>The heading of the sheet posted at the door: where each pair starts</extracomment>
        <translation>Miejsca startowe</translation>
    </message>
    <message>
        <source>%1, pair %2: Table %3, %4</source>
        <extracomment>A line of the sheet: %1 the players&apos; names, %2 the pair, %3 the table, %4 N/S or E/W</extracomment>
        <translation>%1, para %2: stół %3, %4</translation>
    </message>
    <message>
        <source>%1, pair %2: Table %3, %4, from round %5</source>
        <extracomment>The same for a pair that sits out first; %5 is the first round it plays</extracomment>
        <translation>%1, para %2: stół %3, %4, od rundy %5</translation>
    </message>
    <message>
        <source>%1, pair %2: %3, Table %4, %5</source>
        <extracomment>%3 names the section: &quot;Section B&quot;</extracomment>
        <translation>%1, para %2: %3, stół %4, %5</translation>
    </message>
    <message>
        <source>%1, pair %2: %3, Table %4, %5, from round %6</source>
        <translation>%1, para %2: %3, stół %4, %5, od rundy %6</translation>
    </message>
    <message>
        <source>the starting places sheet does not fit the page, even in %1-point type: a word of it is wider than the page</source>
        <extracomment>A refusal, one clause after &quot;ostrana: &quot;: %1 the smallest size of type in points</extracomment>
        <translation>miejsca startowe nie mieszczą się na stronie nawet czcionką %1 pt: jedno słowo jest szersze niż strona</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>is empty</source>
        <extracomment>What is wrong with a title, after &quot;--title &apos;&apos; &quot;</extracomment>
        <translation>jest pusty</translation>
    </message>
    <message>
        <source>has %1 characters: at most %2</source>
        <extracomment>What is wrong with a title or section letters, after the option and its value (&quot;--title TEXT &quot;): %1 the characters given, %2 the most there may be</extracomment>
        <translation>ma za dużo znaków (%1): najwyżej %2</translation>
    </message>
    <message>
        <source>has a character the cards cannot print (%1)</source>
        <extracomment>After the option and its value (&quot;--title TEXT &quot;): %1 is the character</extracomment>
        <translation>ma znak, którego karty nie wydrukują (%1)</translation>
    </message>
    <message>
        <source>has a letter with no capital of its own (%1): section letters are printed as capitals</source>
        <extracomment>After &quot;--section TEXT &quot;: %1 is the letter</extracomment>
        <translation>ma literę bez własnej wielkiej litery (%1): litery sektorów są drukowane wielkimi literami</translation>
    </message>
    <message>
        <source>is blank: give the section letters, or &apos;&apos; for none</source>
        <extracomment>After &quot;--section TEXT &quot;</extracomment>
        <translation>jest puste: podaj litery sektorów albo &apos;&apos;, by ich nie było</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>%1 Table</source>
        <extracomment>On a Howell card, over &quot;Howell Movement&quot;: %1 the tables, &quot;7&quot; or &quot;4½&quot;</extracomment>
        <translation>Stołów: %1</translation>
    </message>
    <message>
        <source>Howell Movement</source>
        <translation>Ruch Howella</translation>
    </message>
    <message>
        <source>%1 Table Howell Movement</source>
        <extracomment>The title of the cards and guides: %1 the tables, &quot;7&quot;, &quot;4½&quot;, or for sections &quot;7, 8 and 9&quot;</extracomment>
        <translation>Ruch Howella, stołów: %1</translation>
    </message>
    <message>
        <source>%1 Table Mitchell Movement</source>
        <translation>Ruch Mitchella, stołów: %1</translation>
    </message>
    <message>
        <source>%1 Table One-Winner Mitchell Movement</source>
        <translation>Mitchell z jedną klasyfikacją, stołów: %1</translation>
    </message>
    <message>
        <source>%1 Table Hesitation Mitchell Movement</source>
        <translation>Mitchell z czekaniem, stołów: %1</translation>
    </message>
    <message numerus="yes">
        <source>Howell Movement in %n Sections</source>
        <extracomment>The title of a game of more than three sections: %n is the number of sections</extracomment>
        <translation>
            <numerusform>Ruch Howella w %n sektorze</numerusform>
            <numerusform>Ruch Howella w %n sektorach</numerusform>
            <numerusform>Ruch Howella w %n sektorach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Mitchell Movement in %n Sections</source>
        <translation>
            <numerusform>Ruch Mitchella w %n sektorze</numerusform>
            <numerusform>Ruch Mitchella w %n sektorach</numerusform>
            <numerusform>Ruch Mitchella w %n sektorach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>One-Winner Mitchell Movement in %n Sections</source>
        <translation>
            <numerusform>Mitchell z jedną klasyfikacją w %n sektorze</numerusform>
            <numerusform>Mitchell z jedną klasyfikacją w %n sektorach</numerusform>
            <numerusform>Mitchell z jedną klasyfikacją w %n sektorach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hesitation Mitchell Movement in %n Sections</source>
        <translation>
            <numerusform>Mitchell z czekaniem w %n sektorze</numerusform>
            <numerusform>Mitchell z czekaniem w %n sektorach</numerusform>
            <numerusform>Mitchell z czekaniem w %n sektorach</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>and</source>
        <extracomment>Before the last item of a list: &quot;1, 2 and 8&quot;</extracomment>
        <translation>i</translation>
    </message>
    <message>
        <source>once</source>
        <extracomment>A pair meets another, or plays a board, once</extracomment>
        <translation>raz</translation>
    </message>
    <message>
        <source>twice</source>
        <translation>dwa razy</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n raz</numerusform>
            <numerusform>%n razy</numerusform>
            <numerusform>%n razy</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ostrana::Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>ostrana::EveningChoice</name>
    <message>
        <source>every table</source>
        <translation>każdy stół</translation>
    </message>
    <message>
        <source>every pair</source>
        <translation>każda para</translation>
    </message>
    <message>
        <source>Pairs missing in some rounds: 7@1 comes late, 7@6- leaves after round 5, 7NS@2 names its line</source>
        <translation>Pary nieobecne w niektórych rundach: 7@1 przychodzi później, 7@6- wychodzi po rundzie 5, 7NS@2 podaje swoją linię</translation>
    </message>
    <message>
        <source>Pairs that take a sit-out place in some rounds: 7@2- from round 2 on</source>
        <translation>Pary, które zajmują miejsce pauzy w niektórych rundach: 7@2- od rundy 2</translation>
    </message>
    <message>
        <source>The table cards Print Set prints: 3,5-7</source>
        <translation>Karty stołów, które drukuje Drukuj komplet: 3,5-7</translation>
    </message>
    <message>
        <source>The guide cards Print Guides prints: 7NS,2EW</source>
        <translation>Karty par, które drukuje Drukuj karty par: 7NS,2EW</translation>
    </message>
    <message>
        <source>A&amp;bsent</source>
        <translation>&amp;Nieobecne</translation>
    </message>
    <message>
        <source>&amp;Present</source>
        <translation>&amp;Obecne</translation>
    </message>
    <message>
        <source>Ca&amp;rds for Tables</source>
        <translation>Ka&amp;rty stołów</translation>
    </message>
    <message>
        <source>&amp;Guides for Pairs</source>
        <translation>Karty &amp;par</translation>
    </message>
    <message>
        <source>absent %1</source>
        <extracomment>A refusal of the Absent field: %1 the refusal (&quot;7@9: round 9 is not in the movement&quot;)</extracomment>
        <translation>nieobecne %1</translation>
    </message>
    <message>
        <source>present %1</source>
        <extracomment>A refusal of the Present field: %1 the refusal</extracomment>
        <translation>obecne %1</translation>
    </message>
    <message>
        <source>cards for tables &quot;%2&quot;: %1</source>
        <extracomment>A refusal of the Cards for Tables field: %2 the list typed, %1 the refusal</extracomment>
        <translation>karty stołów „%2”: %1</translation>
    </message>
    <message>
        <source>guides for pairs &quot;%2&quot;: %1</source>
        <extracomment>A refusal of the Guides for Pairs field: %2 the list typed, %1 the refusal</extracomment>
        <translation>karty par „%2”: %1</translation>
    </message>
    <message>
        <source>No card differs from the movement printed at %1: nothing printed</source>
        <extracomment>%1 is the time the movement was printed (&quot;20:15&quot;)</extracomment>
        <translation>Żadna karta nie różni się od ruchu wydrukowanego o %1: nic nie wydrukowano</translation>
    </message>
</context>
<context>
    <name>ostrana::LibraryChoice</name>
    <message>
        <source>one</source>
        <translation>jeden</translation>
    </message>
    <message>
        <source>A, B...</source>
        <translation>A, B...</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Przeskok</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Stół wspólny</translation>
    </message>
    <message>
        <source>last round</source>
        <translation>ostatnia runda</translation>
    </message>
    <message>
        <source>&amp;Family</source>
        <translation>&amp;Rodzaj</translation>
    </message>
    <message>
        <source>&amp;Tables</source>
        <translation>&amp;Stoły</translation>
    </message>
    <message>
        <source>&amp;Sections</source>
        <translation>S&amp;ektory</translation>
    </message>
    <message>
        <source>&amp;Letters</source>
        <translation>&amp;Litery</translation>
    </message>
    <message>
        <source>&amp;Even Tables</source>
        <translation>Stoły &amp;parzyste</translation>
    </message>
    <message>
        <source>&amp;Missing Pair</source>
        <translation>&amp;Brakująca para</translation>
    </message>
    <message>
        <source>&amp;Arrow-Switch</source>
        <translation>&amp;Zamiana kierunków</translation>
    </message>
    <message>
        <source>The arrow-switch rounds are round numbers such as 7,8, or auto: %1 is not a round</source>
        <extracomment>%1 is the item typed, in quotes</extracomment>
        <translation>Rundy zamiany kierunków to numery rund, np. 7,8, albo auto: %1 nie jest rundą</translation>
    </message>
    <message>
        <source>The sections are table counts such as 7,8: %1 is not one</source>
        <extracomment>%1 is the item typed, in quotes</extracomment>
        <translation>Sektory to liczby stołów, np. 7,8: %1 nią nie jest</translation>
    </message>
    <message>
        <source>A game has at most %1 sections, not %2</source>
        <translation>Gra może mieć najwyżej tyle sektorów: %1, a nie %2</translation>
    </message>
    <message numerus="yes">
        <source>There is no %1 of %2 tables: the library has %3 to %4 tables, an odd number or a half table below one</source>
        <extracomment>%1 the movement&apos;s family (&quot;Mitchell&quot;), %2 the tables asked for (&quot;1&quot;, &quot;2½&quot;), counted by %n, %3 to %4 the tables the library has</extracomment>
        <translation>
            <numerusform>Nie ma ruchu %1 na %2 stół: biblioteka ma ruchy na %3 do %4 stołów, nieparzystą liczbę albo o pół stołu mniej</numerusform>
            <numerusform>Nie ma ruchu %1 na %2 stoły: biblioteka ma ruchy na %3 do %4 stołów, nieparzystą liczbę albo o pół stołu mniej</numerusform>
            <numerusform>Nie ma ruchu %1 na %2 stołów: biblioteka ma ruchy na %3 do %4 stołów, nieparzystą liczbę albo o pół stołu mniej</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There is no %1 of %2 tables: the library has %3 to %4 tables</source>
        <translation>
            <numerusform>Nie ma ruchu %1 na %2 stół: biblioteka ma ruchy na %3 do %4 stołów</numerusform>
            <numerusform>Nie ma ruchu %1 na %2 stoły: biblioteka ma ruchy na %3 do %4 stołów</numerusform>
            <numerusform>Nie ma ruchu %1 na %2 stołów: biblioteka ma ruchy na %3 do %4 stołów</numerusform>
        </translation>
    </message>
    <message>
        <source>A section&apos;s letters are at most %1 characters: %2 is longer</source>
        <extracomment>%1 the most characters, %2 the letters typed, in quotes</extracomment>
        <translation>Litery sektora mają najwyżej %1 znaki: %2 jest dłuższe</translation>
    </message>
    <message>
        <source>Give the letters of each of the %1 sections, or none: %2 gives %3</source>
        <extracomment>%1 the sections, %2 the letters typed, in quotes, %3 how many they are</extracomment>
        <translation>Podaj litery każdego z sektorów (%1) albo żadnych: %2 podaje %3</translation>
    </message>
    <message>
        <source>of section %1</source>
        <extracomment>After a movement&apos;s name in a refusal (&quot;There is no round 9 to switch: the 7 Table Mitchell Movement of section 2 has 7 rounds&quot;): %1 the section&apos;s place in the game</extracomment>
        <translation>sektora %1</translation>
    </message>
    <message numerus="yes">
        <source>There is no round %1 to switch: the %2%3 has %n rounds</source>
        <extracomment>%1 the round typed, %2 the movement&apos;s name, %3 nothing or &quot; of section 2&quot;, %n the movement&apos;s rounds</extracomment>
        <translation>
            <numerusform>Nie ma rundy %1 do zamiany: %2%3 ma %n rundę</numerusform>
            <numerusform>Nie ma rundy %1 do zamiany: %2%3 ma %n rundy</numerusform>
            <numerusform>Nie ma rundy %1 do zamiany: %2%3 ma %n rund</numerusform>
        </translation>
    </message>
    <message>
        <source>N/S</source>
        <translation>NS</translation>
    </message>
    <message>
        <source>E/W</source>
        <translation>WE</translation>
    </message>
    <message>
        <source>The sections&apos; tables are given under Sections</source>
        <translation>Stoły sektorów podaje się w polu Sektory</translation>
    </message>
    <message>
        <source>Only a Mitchell of an even number of tables has a skip or a relay</source>
        <translation>Tylko Mitchell na parzystą liczbę stołów ma przeskok lub stół wspólny</translation>
    </message>
    <message>
        <source>A hesitation Mitchell&apos;s half table lacks N/S pair 1</source>
        <translation>W połowie stołu Mitchella z czekaniem brakuje pary NS 1</translation>
    </message>
    <message>
        <source>Only a half-table Mitchell lacks a pair</source>
        <translation>Tylko w Mitchellu z połową stołu brakuje pary</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>The rounds in which N/S play the E/W hands: 7,8, or auto</source>
        <translation>Rundy, w których NS grają karty WE: 7,8 albo auto</translation>
    </message>
    <message>
        <source>A Howell has one winner already</source>
        <translation>Howell ma już jedną klasyfikację</translation>
    </message>
</context>
<context>
    <name>ostrana::MainWindow</name>
    <message>
        <source>Printer Setup</source>
        <translation>Ustawienia drukarki</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Settings are not kept: neither HOME nor XDG_CONFIG_HOME names a folder for them</source>
        <translation>Ustawienia nie są zapisywane: ani HOME, ani XDG_CONFIG_HOME nie wskazuje dla nich folderu</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a folder, a pipe or a device): choose another name for the PDF file</source>
        <extracomment>%1 is the file name typed in the print dialog</extracomment>
        <translation>%1 nie jest zwykłym plikiem (to folder, potok lub urządzenie): wybierz inną nazwę pliku PDF</translation>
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
        <translation>Ruch</translation>
    </message>
    <message>
        <source>Set Up Printer</source>
        <translation>Ustaw drukarkę</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Preview Guides</source>
        <translation>Podgląd kart par</translation>
    </message>
    <message>
        <source>Card Language</source>
        <translation>Język kart</translation>
    </message>
    <message>
        <source>The language the cards, the guides and the master sheet are printed in</source>
        <translation>Język, w którym drukowane są karty stołów, karty par i arkusz zbiorczy</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Howell Movement</source>
        <translation>Ruch Howella</translation>
    </message>
    <message>
        <source>Number of Tables</source>
        <translation>Liczba stołów</translation>
    </message>
    <message>
        <source>Number of Rounds</source>
        <translation>Liczba rund</translation>
    </message>
    <message>
        <source>Boards Per Table</source>
        <translation>Rozdania na stół</translation>
    </message>
    <message>
        <source>%1 Boards  %2 Table Cards</source>
        <extracomment>Under the Howell&apos;s numbers: the boards played and the cards printed</extracomment>
        <translation>Rozdania: %1  Karty stołów: %2</translation>
    </message>
    <message>
        <source>Print Set</source>
        <translation>Drukuj komplet</translation>
    </message>
    <message>
        <source>Print Guides</source>
        <translation>Drukuj karty par</translation>
    </message>
    <message>
        <source>Mitchell Movement</source>
        <translation>Ruch Mitchella</translation>
    </message>
    <message>
        <source>Print 1 Card</source>
        <translation>Drukuj 1 kartę</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sektor</translation>
    </message>
    <message numerus="yes">
        <source>%n Cards</source>
        <extracomment>The Mitchell&apos;s cards to print, one a table</extracomment>
        <translation>
            <numerusform>%n karta</numerusform>
            <numerusform>%n karty</numerusform>
            <numerusform>%n kart</numerusform>
        </translation>
    </message>
    <message>
        <source>Boards Per Round</source>
        <translation>Rozdania na rundę</translation>
    </message>
    <message>
        <source>Even Tables</source>
        <extracomment>The choice, for an even number of tables, of a skip or a relay</extracomment>
        <translation>Parzysta liczba stołów</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Przeskok</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Stół wspólny</translation>
    </message>
    <message>
        <source>Open Movement...</source>
        <translation>Otwórz ruch...</translation>
    </message>
    <message>
        <source>Open Movement</source>
        <translation>Otwórz ruch</translation>
    </message>
    <message>
        <source>Check of the movement file</source>
        <translation>Sprawdzenie pliku ruchu</translation>
    </message>
    <message>
        <source>Open a movement file (CSV), or drop one on the window: what its check finds, or why it cannot be printed, is shown here.</source>
        <translation>Otwórz plik ruchu (CSV) albo upuść go na okno: tu widać, co znalazło sprawdzenie albo dlaczego nie da się go wydrukować.</translation>
    </message>
    <message>
        <source>Print Changes</source>
        <translation>Drukuj zmiany</translation>
    </message>
    <message>
        <source>Printing the guides</source>
        <translation>Drukowanie kart par</translation>
    </message>
    <message>
        <source>Printing the cards</source>
        <translation>Drukowanie kart stołów</translation>
    </message>
    <message>
        <source>Drawing the preview of the guides</source>
        <translation>Rysowanie podglądu kart par</translation>
    </message>
    <message>
        <source>Drawing the preview of the cards</source>
        <translation>Rysowanie podglądu kart stołów</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n pages drawn…</source>
        <extracomment>%1 is what is drawn (&quot;Printing the guides&quot;), %n the pages drawn so far</extracomment>
        <translation>
            <numerusform>%1: narysowano %n stronę…</numerusform>
            <numerusform>%1: narysowano %n strony…</numerusform>
            <numerusform>%1: narysowano %n stron…</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>%1 says what printed where, %2 the time it printed (&quot;14:05&quot;)</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>  Ostrana Rev %1</source>
        <translation>  Ostrana wersja %1</translation>
    </message>
    <message>
        <source>%1 Boards   %2 Table Cards</source>
        <translation>Rozdania: %1   Karty stołów: %2</translation>
    </message>
    <message>
        <source>Nothing has been printed from the Movement page yet: Print Changes prints the cards that differ from what it printed last</source>
        <translation>Ze strony Ruch nic jeszcze nie wydrukowano: Drukuj zmiany drukuje karty, które różnią się od ostatnio wydrukowanych</translation>
    </message>
    <message>
        <source>The movement chosen cannot be printed: %1</source>
        <extracomment>%1 says why the library makes no such movement</extracomment>
        <translation>Wybranego ruchu nie da się wydrukować: %1</translation>
    </message>
    <message>
        <source>%1 is not a movement that can be printed: the Movement page says why</source>
        <extracomment>%1 is the movement file&apos;s name</extracomment>
        <translation>%1 nie jest ruchem, który da się wydrukować: strona Ruch podaje dlaczego</translation>
    </message>
    <message>
        <source>The evening&apos;s changes cannot be made: the Movement page says why</source>
        <translation>Zmian wieczoru nie da się wprowadzić: strona Ruch podaje dlaczego</translation>
    </message>
    <message>
        <source>The movement chosen cannot be printed: the page says why</source>
        <translation>Wybranego ruchu nie da się wydrukować: strona podaje dlaczego</translation>
    </message>
    <message>
        <source>The file is not a movement that can be printed</source>
        <translation>Plik nie jest ruchem, który da się wydrukować</translation>
    </message>
    <message>
        <source>The evening&apos;s changes cannot be made: the page says why</source>
        <translation>Zmian wieczoru nie da się wprowadzić: strona podaje dlaczego</translation>
    </message>
    <message>
        <source>The cards that differ from the movement printed at %1, with a new master sheet</source>
        <extracomment>%1 is the time the movement printed (&quot;14:05&quot;)</extracomment>
        <translation>Karty, które różnią się od ruchu wydrukowanego o %1, z nowym arkuszem zbiorczym</translation>
    </message>
    <message>
        <source>Print a set or the guides first: this prints the cards that differ from them</source>
        <translation>Najpierw wydrukuj komplet lub karty par: to drukuje karty, które się od nich różnią</translation>
    </message>
    <message>
        <source>Movement file: %1</source>
        <translation>Plik ruchu: %1</translation>
    </message>
    <message>
        <source>No movement: the choice is not one</source>
        <translation>Brak ruchu: wybór nie jest ruchem</translation>
    </message>
    <message>
        <source>Movement: %1</source>
        <translation>Ruch: %1</translation>
    </message>
    <message>
        <source>Movement files (*.csv);;All files (*)</source>
        <translation>Pliki ruchu (*.csv);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Podgląd wydruku</translation>
    </message>
    <message>
        <source>&amp;Large Print</source>
        <translation>&amp;Duży druk</translation>
    </message>
    <message>
        <source>The guide cards and the starting places sheet in type at least 30% larger, a card to half a page</source>
        <translation>Karty par i arkusz miejsc startowych czcionką większą co najmniej o 30%, karta na pół strony</translation>
    </message>
    <message>
        <source>%1 gives no names for the movement: the Movement page says why, or Clear Names prints the guides without names</source>
        <extracomment>%1 is the names file&apos;s name</extracomment>
        <translation>%1 nie podaje nazwisk dla ruchu: strona Ruch podaje dlaczego, a Usuń nazwiska drukuje karty par bez nazwisk</translation>
    </message>
    <message>
        <source>The names file gives no names for the movement: the page says why, or Clear Names</source>
        <translation>Plik nazwisk nie podaje nazwisk dla ruchu: strona podaje dlaczego, albo Usuń nazwiska</translation>
    </message>
    <message>
        <source>Open Names</source>
        <translation>Otwórz nazwiska</translation>
    </message>
    <message>
        <source>Names files (*.csv);;All files (*)</source>
        <translation>Pliki nazwisk (*.csv);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>the printers cannot be reached: the program has none.</source>
        <translation>nie można połączyć się z drukarkami: program nie ma żadnej.</translation>
    </message>
    <message>
        <source>the printers cannot be reached.</source>
        <translation>nie można połączyć się z drukarkami.</translation>
    </message>
</context>
<context>
    <name>ostrana::NamesChoice</name>
    <message>
        <source>%1: there is no movement whose pairs it names</source>
        <extracomment>%1 is the names file&apos;s name</extracomment>
        <translation>%1: nie ma ruchu, dla którego par podaje nazwiska</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>Pair %1: %2</source>
        <translation>Para %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n pairs named</source>
        <extracomment>%1 is the names file&apos;s name, %n the pairs it names</extracomment>
        <translation>
            <numerusform>%1: nazwiska %n pary</numerusform>
            <numerusform>%1: nazwiska %n par</numerusform>
            <numerusform>%1: nazwiska %n par</numerusform>
        </translation>
    </message>
    <message>
        <source>Open &amp;Names...</source>
        <translation>Otwórz &amp;nazwiska...</translation>
    </message>
    <message>
        <source>Open Names</source>
        <translation>Otwórz nazwiska</translation>
    </message>
    <message>
        <source>The players&apos; names of the pairs (CSV: pair and names, or player1 and player2): the guide cards carry them, and a starting places sheet follows the guides</source>
        <translation>Nazwiska graczy par (CSV: pair i names albo player1 i player2): są na kartach par, a po kartach par drukowany jest arkusz miejsc startowych</translation>
    </message>
    <message>
        <source>Clear Names</source>
        <translation>Usuń nazwiska</translation>
    </message>
    <message>
        <source>The guides print pair numbers alone</source>
        <translation>Karty par mają tylko numery par</translation>
    </message>
    <message>
        <source>Players&apos; names</source>
        <translation>Nazwiska graczy</translation>
    </message>
    <message>
        <source>Open a names file for the players&apos; names on the guides.</source>
        <translation>Otwórz plik nazwisk, by nazwiska graczy były na kartach par.</translation>
    </message>
</context>
<context>
    <name>ostrana::SpinEdit</name>
    <message>
        <source>Increase</source>
        <translation>Zwiększ</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Zmniejsz</translation>
    </message>
</context>
</TS>
