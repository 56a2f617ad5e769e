<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Card</name>
    <message>
        <source>Table</source>
        <extracomment>In each corner of a table card, above or below the table number. Short: it is set in large type in the corner</extracomment>
        <translation>Tafel</translation>
    </message>
    <message>
        <source>SOUTH</source>
        <extracomment>A seat name on a table card, in large capitals along the edge where that player sits</extracomment>
        <translation>ZUID</translation>
    </message>
    <message>
        <source>EAST</source>
        <translation>OOST</translation>
    </message>
    <message>
        <source>NORTH</source>
        <translation>NOORD</translation>
    </message>
    <message>
        <source>WEST</source>
        <translation>WEST</translation>
    </message>
    <message>
        <source>Round</source>
        <extracomment>A column head of the table&apos;s schedule: the round&apos;s number</extracomment>
        <translation>Ronde</translation>
    </message>
    <message>
        <source>N/S</source>
        <extracomment>The North-South pair: a column head, and the seat in a move (&quot;Go Next to Table 5 N/S&quot;). Keep it short</extracomment>
        <translation>N/Z</translation>
    </message>
    <message>
        <source>E/W</source>
        <extracomment>The East-West pair: a column head, and the seat in a move (&quot;Go Next to Table 5 E/W&quot;). Keep it short</extracomment>
        <translation>O/W</translation>
    </message>
    <message>
        <source>Boards</source>
        <extracomment>A column head: the boards played in the round</extracomment>
        <translation>Spellen</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Over the columns that say where the pairs and the boards go for the next round</extracomment>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>%1 Relay</source>
        <extracomment>A Howell round&apos;s boards in the schedule when another table plays them too: %1 is the boards, &quot;1-2&quot;</extracomment>
        <translation>%1 Wissel</translation>
    </message>
    <message>
        <source>Printed using Ostrana Rev %1</source>
        <extracomment>Under the title of a Howell card: %1 is the version, &quot;1.4.0&quot;</extracomment>
        <translation>Gedrukt met Ostrana versie %1</translation>
    </message>
    <message>
        <source>Section %1</source>
        <extracomment>Under the title of a card or guide of a game of sections: %1 is the section&apos;s letters, &quot;B&quot;</extracomment>
        <translation>Lijn %1</translation>
    </message>
    <message>
        <source>Section</source>
        <extracomment>Over a Mitchell card&apos;s section letters, in large type</extracomment>
        <translation>Lijn</translation>
    </message>
    <message>
        <source>Stay</source>
        <extracomment>Where a pair goes next, in a round&apos;s row: it stays at its seat</extracomment>
        <translation>Blijven</translation>
    </message>
    <message>
        <source>Stay, sit %1</source>
        <extracomment>In a round&apos;s row: the pair stays at the table and turns round to the other seat, %1 &quot;N/S&quot; or &quot;E/W&quot;</extracomment>
        <translation>Blijven, als %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>In a round&apos;s row: where the pair goes next, %1 the table, %2 the seat &quot;N/S&quot; or &quot;E/W&quot;: &quot;5 E/W&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Sit out</source>
        <extracomment>The pair sits out the next round (a round&apos;s row; the boards column of a round the table has one pair)</extracomment>
        <translation>Wachttafel</translation>
    </message>
    <message>
        <source>Stay, sit out</source>
        <extracomment>In a round&apos;s row: the pair sits out the next round where it is</extracomment>
        <translation>Blijven, wachttafel</translation>
    </message>
    <message>
        <source>Sit out at %1 %2</source>
        <extracomment>In a round&apos;s row: the pair sits out the next round at %1 the table, %2 the seat: &quot;Sit out at 1 E/W&quot;</extracomment>
        <translation>Wachttafel %1 %2</translation>
    </message>
    <message>
        <source>Remain Stationary</source>
        <extracomment>On the seat sides, in small type along the edge: the pair stays at this table all the game</extracomment>
        <translation>Blijf aan deze tafel</translation>
    </message>
    <message>
        <source>Remain Here - Switch Seats as Indicated</source>
        <extracomment>On the seat sides of a stationary pair whose schedule turns it round in some rounds</extracomment>
        <translation>Blijf hier – wissel van plaats zoals aangegeven</translation>
    </message>
    <message>
        <source>Go Next to Table %1</source>
        <extracomment>On the seat sides: after every round the pair goes to table %1, seated as its schedule says</extracomment>
        <translation>Ga naar Tafel %1</translation>
    </message>
    <message>
        <source>Go Next to Table %1 %2</source>
        <extracomment>On the seat sides: after every round the pair goes to table %1, seat %2 &quot;N/S&quot; or &quot;E/W&quot;</extracomment>
        <translation>Ga naar Tafel %1 %2</translation>
    </message>
    <message>
        <source>Remain Here and Sit %1</source>
        <extracomment>On the seat sides: the pair stays and turns round to seat %1, &quot;N/S&quot; or &quot;E/W&quot;</extracomment>
        <translation>Blijf hier en ga %1 zitten</translation>
    </message>
    <message>
        <source>Sit Out the Next Round</source>
        <extracomment>On the seat sides: the pair sits out the round after each one</extracomment>
        <translation>Volgende ronde naar de wachttafel</translation>
    </message>
    <message>
        <source>Remain Here and Sit Out</source>
        <extracomment>On the seat sides: the pair sits out the next round at this table</extracomment>
        <translation>Blijf hier als wachttafel</translation>
    </message>
    <message>
        <source>Sit Out Next at Table %1 %2</source>
        <extracomment>On the seat sides: the pair sits out the next round at table %1, seat %2 &quot;N/S&quot; or &quot;E/W&quot;</extracomment>
        <translation>Volgende ronde wachttafel aan Tafel %1 %2</translation>
    </message>
    <message>
        <source>Next Table: See Each Round</source>
        <extracomment>On the seat sides when the pair&apos;s move changes from round to round: each round&apos;s row gives it</extracomment>
        <translation>Volgende tafel: zie per ronde</translation>
    </message>
    <message>
        <source>Boards stay</source>
        <extracomment>Where the table&apos;s boards go next, in a round&apos;s row: they stay at the table</extracomment>
        <translation>Spellen blijven</translation>
    </message>
    <message>
        <source>Stand</source>
        <extracomment>In a round&apos;s row: the boards go to the stand (the boards no table plays in the round)</extracomment>
        <translation>Bijzettafel</translation>
    </message>
    <message>
        <source>%1 stay</source>
        <extracomment>In a round&apos;s row, for boards that go more than one way: %1 the boards, &quot;1-2&quot;, stay at the table</extracomment>
        <translation>%1 blijven</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>In a round&apos;s row: %1 the boards, &quot;5-6&quot;, go to %2 the tables, &quot;7&quot; or &quot;1 and 8&quot;
----------
On the master sheet: %1 the boards, &quot;5-6&quot;, go to %2 the tables, &quot;7&quot;</extracomment>
        <translation>%1 naar %2</translation>
    </message>
    <message>
        <source>%1 to the stand</source>
        <extracomment>In a round&apos;s row: %1 the boards, &quot;17-18&quot;, go to the stand</extracomment>
        <translation>%1 naar de bijzettafel</translation>
    </message>
    <message>
        <source>stay</source>
        <extracomment>On the master sheet under a table&apos;s boards, as short as a cell needs: the boards stay</extracomment>
        <translation>blijven</translation>
    </message>
    <message>
        <source>to stand</source>
        <extracomment>On the master sheet: the boards go to the stand</extracomment>
        <translation>naar bijzettafel</translation>
    </message>
    <message>
        <source>to %1</source>
        <extracomment>On the master sheet: the boards go to %1 the tables, &quot;7&quot; or &quot;1 and 8&quot;</extracomment>
        <translation>naar %1</translation>
    </message>
    <message>
        <source>%1 to stand</source>
        <extracomment>On the master sheet: %1 the boards, &quot;5-6&quot;, go to the stand</extracomment>
        <translation>%1 naar bijzettafel</translation>
    </message>
    <message>
        <source>The boards stay at this table.</source>
        <extracomment>In a card&apos;s centre, where the boards go after every round</extracomment>
        <translation>De spellen blijven aan deze tafel.</translation>
    </message>
    <message>
        <source>After each round the boards go to the stand.</source>
        <translation>Na elke ronde gaan de spellen naar de bijzettafel.</translation>
    </message>
    <message>
        <source>After each round the boards go to Table %1.</source>
        <extracomment>In a card&apos;s centre: %1 is the table</extracomment>
        <translation>Na elke ronde gaan de spellen naar Tafel %1.</translation>
    </message>
    <message>
        <source>After each round the boards go to Tables %1, which share them.</source>
        <extracomment>In a card&apos;s centre: %1 lists the tables, &quot;6 and 7&quot;</extracomment>
        <translation>Na elke ronde gaan de spellen naar de Tafels %1, die ze samen spelen.</translation>
    </message>
    <message>
        <source>Shared with table %1</source>
        <extracomment>Under a round&apos;s row: the round&apos;s boards are played at %1 the other table too</extracomment>
        <translation>Samen met tafel %1</translation>
    </message>
    <message>
        <source>Shared with tables %1</source>
        <extracomment>Under a round&apos;s row: %1 lists the other tables, &quot;5 and 6&quot;</extracomment>
        <translation>Samen met tafels %1</translation>
    </message>
    <message>
        <source>%1 shared with table %2</source>
        <extracomment>Under a round&apos;s row: %1 the boards, &quot;5-6&quot;, are played at %2 the other table too</extracomment>
        <translation>%1 samen met tafel %2</translation>
    </message>
    <message>
        <source>%1 shared with tables %2</source>
        <translation>%1 samen met tafels %2</translation>
    </message>
    <message>
        <source>Every round the boards are shared with Table %1.</source>
        <extracomment>In a card&apos;s centre: %1 is the other table</extracomment>
        <translation>Elke ronde worden de spellen samen met Tafel %1 gespeeld.</translation>
    </message>
    <message>
        <source>Every round the boards are shared with Tables %1.</source>
        <extracomment>In a card&apos;s centre: %1 lists the other tables, &quot;5 and 6&quot;</extracomment>
        <translation>Elke ronde worden de spellen samen met de Tafels %1 gespeeld.</translation>
    </message>
    <message>
        <source>From the stand</source>
        <extracomment>Under a round&apos;s row: the round&apos;s boards come from the stand</extracomment>
        <translation>Van de bijzettafel</translation>
    </message>
    <message>
        <source>%1 from the stand</source>
        <extracomment>Under a round&apos;s row: %1 the boards, &quot;5-6&quot;, come from the stand</extracomment>
        <translation>%1 van de bijzettafel</translation>
    </message>
    <message>
        <source>From round 2 on, the boards come from the stand.</source>
        <translation>Vanaf ronde 2 komen de spellen van de bijzettafel.</translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are not played.</source>
        <extracomment>Under a round&apos;s row where nobody plays: %1 the boards, &quot;9-12&quot;, counted by %n</extracomment>
        <translation>
            <numerusform>Spel %1 wordt niet gespeeld.</numerusform>
            <numerusform>Spellen %1 worden niet gespeeld.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are not played: they stay here.</source>
        <translation>
            <numerusform>Spel %1 wordt niet gespeeld: het blijft hier.</numerusform>
            <numerusform>Spellen %1 worden niet gespeeld: ze blijven hier.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are not played: put them on the stand.</source>
        <translation>
            <numerusform>Spel %1 wordt niet gespeeld: leg het op de bijzettafel.</numerusform>
            <numerusform>Spellen %1 worden niet gespeeld: leg ze op de bijzettafel.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are not played: pass them to Table %2.</source>
        <extracomment>%1 the boards, &quot;9-12&quot;, counted by %n; %2 is the table they go to</extracomment>
        <translation>
            <numerusform>Spel %1 wordt niet gespeeld: geef het door aan Tafel %2.</numerusform>
            <numerusform>Spellen %1 worden niet gespeeld: geef ze door aan Tafel %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are not played: pass them to Tables %2.</source>
        <extracomment>%1 the boards, &quot;9-12&quot;, counted by %n; %2 lists the tables they go to, &quot;2 and 3&quot;</extracomment>
        <translation>
            <numerusform>Spel %1 wordt niet gespeeld: geef het door aan de Tafels %2.</numerusform>
            <numerusform>Spellen %1 worden niet gespeeld: geef ze door aan de Tafels %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are not played: %2.</source>
        <extracomment>%1 the boards, &quot;9-12&quot;, counted by %n; %2 where each part goes, &quot;9-10 to 7; 11-12 stay&quot;</extracomment>
        <translation>
            <numerusform>Spel %1 wordt niet gespeeld: %2.</numerusform>
            <numerusform>Spellen %1 worden niet gespeeld: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are played at Table %2.</source>
        <extracomment>Under a round&apos;s row where nobody plays: %1 the boards, counted by %n, are played at table %2</extracomment>
        <translation>
            <numerusform>Spel %1 wordt aan Tafel %2 gespeeld.</numerusform>
            <numerusform>Spellen %1 worden aan Tafel %2 gespeeld.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are played at Tables %2.</source>
        <extracomment>%1 the boards, counted by %n; %2 lists the tables, &quot;1 and 2&quot;</extracomment>
        <translation>
            <numerusform>Spel %1 wordt aan de Tafels %2 gespeeld.</numerusform>
            <numerusform>Spellen %1 worden aan de Tafels %2 gespeeld.</numerusform>
        </translation>
    </message>
    <message>
        <source>Arrow-switch: N/S play the E/W hands</source>
        <extracomment>Under a round&apos;s row: in this round the N/S pair plays the E/W cards</extracomment>
        <translation>Arrow-switch: N/Z speelt de O/W-kaarten</translation>
    </message>
    <message>
        <source>Skip: %1 pairs skip a table</source>
        <extracomment>Under a round&apos;s row: after it the pairs of %1, &quot;N/S&quot; or &quot;E/W&quot;, go one table further</extracomment>
        <translation>Sprong: %1-paren slaan een tafel over</translation>
    </message>
    <message>
        <source>The moves of table %1 are not the same after every round, as a Howell card tells them</source>
        <extracomment>A refusal: %1 is the table; the movement is not a Howell whose moves a card tells once</extracomment>
        <translation>De wissels van tafel %1 zijn niet na elke ronde gelijk, zoals een Howell-kaart ze geeft</translation>
    </message>
    <message>
        <source>The movement has no sections</source>
        <translation>Het schema heeft geen lijnen</translation>
    </message>
    <message>
        <source>Section %1 of the movement has no tables</source>
        <extracomment>A refusal: %1 is the section&apos;s letters</extracomment>
        <translation>Lijn %1 van het schema heeft geen tafels</translation>
    </message>
    <message>
        <source>Section text &quot;%1&quot; is longer than %2 characters</source>
        <extracomment>A refusal: %1 the letters given, %2 the most letters a section may have</extracomment>
        <translation>Lijntekst &quot;%1&quot; is langer dan %2 tekens</translation>
    </message>
    <message>
        <source>the table card of table %1 does not fit the page, even in %2-point type: its rounds are wider than the page</source>
        <extracomment>A refusal, one clause after &quot;ostrana: &quot;: %1 the table, %2 the smallest size of type in points</extracomment>
        <translation>de tafelkaart van tafel %1 past niet op de pagina, zelfs niet in %2-punts letters: de rondes zijn breder dan de pagina</translation>
    </message>
    <message>
        <source>the table card of table %1, %3 does not fit the page, even in %2-point type: its rounds are wider than the page</source>
        <extracomment>The same in a game of sections: %3 is &quot;Section B&quot;</extracomment>
        <translation>de tafelkaart van tafel %1, %3 past niet op de pagina, zelfs niet in %2-punts letters: de rondes zijn breder dan de pagina</translation>
    </message>
    <message>
        <source>the table card of table %1 does not fit the page, even in %2-point type: its rounds are taller than the page</source>
        <translation>de tafelkaart van tafel %1 past niet op de pagina, zelfs niet in %2-punts letters: de rondes zijn hoger dan de pagina</translation>
    </message>
    <message>
        <source>the table card of table %1, %3 does not fit the page, even in %2-point type: its rounds are taller than the page</source>
        <translation>de tafelkaart van tafel %1, %3 past niet op de pagina, zelfs niet in %2-punts letters: de rondes zijn hoger dan de pagina</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <extracomment>A failure: the printer chosen (a print queue, a PDF file, a preview) cannot take the job</extracomment>
        <translation>De gekozen printer is ongeldig</translation>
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
        <translation>%1 t/m %2</translation>
    </message>
    <message>
        <source>1 alone</source>
        <extracomment>The only round, table or pair of a section, after &quot;whose rounds are&quot;</extracomment>
        <translation>alleen 1</translation>
    </message>
    <message>
        <source>the movement</source>
        <extracomment>Where a round, table or pair is not, in a movement of one section</extracomment>
        <translation>het schema</translation>
    </message>
    <message>
        <source>section %1</source>
        <extracomment>Where a round, table or pair is not, in a movement of several sections: %1 its name</extracomment>
        <translation>lijn %1</translation>
    </message>
    <message>
        <source>pair %1</source>
        <extracomment>In the middle of a sentence: %1 a pair as the director writes it (&quot;7&quot;, &quot;7NS&quot;)</extracomment>
        <translation>paar %1</translation>
    </message>
    <message>
        <source>table %1</source>
        <extracomment>In the middle of a sentence: %1 a table</extracomment>
        <translation>tafel %1</translation>
    </message>
    <message>
        <source>tables %1</source>
        <extracomment>In the middle of a sentence: %1 tables as the director wrote them (&quot;3-5&quot;)</extracomment>
        <translation>tafels %1</translation>
    </message>
    <message>
        <source>the movement has no sections</source>
        <translation>het schema heeft geen lijnen</translation>
    </message>
    <message>
        <source>section %1 is not in the movement: its sections are %2</source>
        <extracomment>%1 a section&apos;s name, %2 the sections listed (&quot;A and B&quot;)</extracomment>
        <translation>lijn %1 staat niet in het schema: de lijnen zijn %2</translation>
    </message>
    <message>
        <source>%1 is in no section of the movement</source>
        <extracomment>%1 &quot;pair 7&quot;, &quot;table 9&quot; or &quot;tables 3-5&quot;</extracomment>
        <translation>%1 staat in geen enkele lijn van het schema</translation>
    </message>
    <message>
        <source>%1 is in sections %2: name its section, as %3</source>
        <extracomment>%1 &quot;pair 7&quot;, &quot;table 9&quot; or &quot;tables 3-5&quot;, %2 the sections listed (&quot;A and B&quot;), %3 how to write it (&quot;A:7&quot;)</extracomment>
        <translation>%1 staat in lijnen %2: noem de lijn, zoals %3</translation>
    </message>
    <message>
        <source>pair %1 is in a two-winner section: name its line, as %2 or %3</source>
        <extracomment>%2 and %3 as the director writes them (&quot;7NS&quot;, &quot;7EW&quot;)</extracomment>
        <translation>paar %1 staat in een lijn met twee winnaars: noem de richting, zoals %2 of %3</translation>
    </message>
    <message>
        <source>pair %1 names a line, but section %2 has one winner: name the pair as %3</source>
        <extracomment>%1 as written (&quot;7NS&quot;), %2 a section&apos;s name, %3 the pair&apos;s number</extracomment>
        <translation>paar %1 noemt een richting, maar lijn %2 heeft één winnaar: schrijf het paar als %3</translation>
    </message>
    <message>
        <source>pair %1 is not in %2</source>
        <extracomment>%2 &quot;the movement&quot; or &quot;section B&quot;</extracomment>
        <translation>paar %1 staat niet in %2</translation>
    </message>
    <message>
        <source>pair %1 is not in %2, whose pairs are %3</source>
        <extracomment>%2 &quot;the movement&quot; or &quot;section B&quot;, %3 its pairs (&quot;1 to 8&quot;, &quot;1, 3 and 5&quot;)</extracomment>
        <translation>paar %1 staat niet in %2, waarvan de paren %3 zijn</translation>
    </message>
    <message>
        <source>pair %1 is not in %2, and the pair its half table misses would be %3</source>
        <extracomment>%2 &quot;the movement&quot; or &quot;section B&quot;, %3 a pair (&quot;8&quot;)</extracomment>
        <translation>paar %1 staat niet in %2, en het paar dat de halve tafel mist zou %3 zijn</translation>
    </message>
    <message>
        <source>pair %1 has no place in round %2: no %3 seat is free there</source>
        <extracomment>%3 the pair&apos;s line, &quot;N/S&quot; or &quot;E/W&quot;</extracomment>
        <translation>paar %1 heeft geen plaats in ronde %2: daar is geen %3-plaats vrij</translation>
    </message>
    <message>
        <source>pair %1 has no place in round %2: no pair sits out there</source>
        <translation>paar %1 heeft geen plaats in ronde %2: daar zit geen paar aan de wachttafel</translation>
    </message>
    <message>
        <source>pair %1 has places at tables %2 in round %3 and takes only one: give it the rounds where one pair waits</source>
        <extracomment>%2 the tables listed (&quot;2 and 5&quot;)</extracomment>
        <translation>paar %1 heeft in ronde %3 plaatsen aan tafels %2 en neemt er maar één: geef het de rondes waarin een paar wacht</translation>
    </message>
    <message>
        <source>pair %1 would play against itself at table %2 in round %3</source>
        <translation>paar %1 zou in ronde %3 aan tafel %2 tegen zichzelf spelen</translation>
    </message>
    <message>
        <source>pair %1 is already at table %2 in round %3</source>
        <translation>paar %1 zit in ronde %3 al aan tafel %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a pair and its rounds: write PAIR@ROUNDS, as 7@1, 7@6- or 7@1-2 (7NS@1 for a pair of a two-winner section)</source>
        <extracomment>%1 what the director wrote; PAIR@ROUNDS and the examples are typed as they are (NS, EW)</extracomment>
        <translation>&quot;%1&quot; is geen paar met rondes: schrijf PAIR@ROUNDS, zoals 7@1, 7@6- of 7@1-2 (7NS@1 voor een paar in een lijn met twee winnaars)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: rounds start at 1</source>
        <extracomment>%1 what the director wrote (&quot;7@0&quot;)</extracomment>
        <translation>&quot;%1&quot;: rondes beginnen bij 1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the rounds run backwards: give the first round first</source>
        <extracomment>%1 what the director wrote (&quot;7@5-2&quot;)</extracomment>
        <translation>&quot;%1&quot;: de rondes lopen achteruit: geef de eerste ronde eerst</translation>
    </message>
    <message>
        <source>%1 is in no section of the movement: name the section it joins, as %2</source>
        <extracomment>%1 &quot;pair 8&quot;, %2 how to write it (&quot;A:8@3&quot;)</extracomment>
        <translation>%1 staat in geen enkele lijn van het schema: noem de lijn waar het bij komt, zoals %2</translation>
    </message>
    <message>
        <source>round %1 is not in %2, whose rounds are %3</source>
        <extracomment>%2 &quot;the movement&quot; or &quot;section B&quot;, %3 its rounds (&quot;1 to 7&quot;, &quot;1 and 2&quot;, &quot;1 alone&quot;)</extracomment>
        <translation>ronde %1 staat niet in %2, waarvan de rondes %3 zijn</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a pair or pairs: write 7, 3-5 or, in a two-winner section, 7NS or 3-5EW</source>
        <extracomment>%1 what the director wrote; the examples are typed as they are (NS, EW)</extracomment>
        <translation>&quot;%1&quot; is geen paar of paren: schrijf 7, 3-5 of, in een lijn met twee winnaars, 7NS of 3-5EW</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a table or tables: write 4 or 3-5</source>
        <extracomment>%1 what the director wrote</extracomment>
        <translation>&quot;%1&quot; is geen tafel of tafels: schrijf 4 of 3-5</translation>
    </message>
    <message>
        <source>table %1 is not in %2, whose tables are %3</source>
        <extracomment>%2 &quot;the movement&quot; or &quot;section B&quot;, %3 its tables (&quot;1 to 7&quot;, &quot;1 and 2&quot;, &quot;1 alone&quot;)</extracomment>
        <translation>tafel %1 staat niet in %2, waarvan de tafels %3 zijn</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--check and --language cannot be used together: --check prints the findings alone</source>
        <translation>--check en --language gaan niet samen: --check geeft alleen de bevindingen</translation>
    </message>
    <message>
        <source>--movement and --language cannot be used together: --movement writes the movement file and prints nothing</source>
        <translation>--movement en --language gaan niet samen: --movement schrijft het schemabestand en drukt niets af</translation>
    </message>
    <message>
        <source>unknown language %1: use one of %2</source>
        <extracomment>%1 is the code given, %2 the codes Ostrana has: &quot;en, nl, de, ...&quot;</extracomment>
        <translation>onbekende taal %1: gebruik een van %2</translation>
    </message>
    <message>
        <source>%1 to %2, or a half table %3 to %4 (or %5.5)</source>
        <extracomment>The numbers of tables a command takes: %1 to %2 whole tables, %3 to %4 half tables (&quot;2½&quot;), %5.5 the first half table written with a point</extracomment>
        <translation>%1 t/m %2, of een halve tafel %3 t/m %4 (of %5.5)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The end of the list of papers: %1 those before the last (&quot;A4, Letter&quot;), %2 the last</extracomment>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>--guides and --movement cannot be used together: choose one</source>
        <translation>--guides en --movement gaan niet samen: kies er een</translation>
    </message>
    <message>
        <source>--movement and %1 cannot be used together: --movement writes the movement file and prints nothing</source>
        <extracomment>%1 is an option (&quot;--pdf&quot;)</extracomment>
        <translation>--movement en %1 gaan niet samen: --movement schrijft het schemabestand en drukt niets af</translation>
    </message>
    <message>
        <source>--movement needs a file name, or - for standard output</source>
        <translation>--movement heeft een bestandsnaam nodig, of - voor standaarduitvoer</translation>
    </message>
    <message>
        <source>--guides and --single cannot be used together: the guides are of the whole movement</source>
        <translation>--guides en --single gaan niet samen: de loopkaarten zijn van het hele schema</translation>
    </message>
    <message>
        <source>%1 written to %2</source>
        <extracomment>%1 what the movement file holds (&quot;7 rounds of the movement for 4½ tables&quot;), %2 its path</extracomment>
        <translation>%1 geschreven naar %2</translation>
    </message>
    <message>
        <source>standard output is closed</source>
        <translation>standaarduitvoer is gesloten</translation>
    </message>
    <message>
        <source>PDF</source>
        <extracomment>What a file holds, in &quot;give the PDF a file name&quot;</extracomment>
        <translation>PDF-bestand</translation>
    </message>
    <message>
        <source>the PDF</source>
        <extracomment>What is written, in &quot;cannot write the PDF to standard output: ...&quot;</extracomment>
        <translation>het PDF-bestand</translation>
    </message>
    <message>
        <source>movement file</source>
        <extracomment>What a file holds, in &quot;give the movement file a file name&quot;</extracomment>
        <translation>schemabestand</translation>
    </message>
    <message>
        <source>the movement</source>
        <extracomment>What is written, in &quot;cannot write the movement to standard output: ...&quot;</extracomment>
        <translation>het schema</translation>
    </message>
    <message>
        <source>cannot write %1 to standard output: %2</source>
        <extracomment>%1 what was to be written (&quot;the PDF&quot;), %2 why it was not (&quot;Broken pipe&quot;)</extracomment>
        <translation>kan %1 niet naar standaarduitvoer schrijven: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 the file&apos;s path, %2 why it was not written (&quot;the file is read-only&quot;)</extracomment>
        <translation>kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>there are no printers</source>
        <translation>er zijn geen printers</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <extracomment>A line of --list-printers: %1 is the default printer&apos;s name</extracomment>
        <translation>%1 (standaard)</translation>
    </message>
    <message>
        <source>%1: %2 tables, %3 pairs, %4 rounds of %5 boards, one winner. %6.</source>
        <extracomment>A line of &quot;ostrana movements&quot;: %1 the movement&apos;s name, %2 tables, %3 pairs, %4 rounds, %5 boards a round, %6 the movement&apos;s description</extracomment>
        <translation>%1: %2 tafels, %3 paren, %4 rondes van %5 spellen, één winnaar. %6.</translation>
    </message>
    <message>
        <source>%1: %2 tables, %3 pairs, %4 rounds of %5 boards, two winners. %6.</source>
        <translation>%1: %2 tafels, %3 paren, %4 rondes van %5 spellen, twee winnaars. %6.</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <extracomment>%1 says which font stands in for which</extracomment>
        <translation>waarschuwing: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n rounds of the movement for %1 tables</source>
        <extracomment>What a movement file written holds: %n its rounds, %1 the tables (&quot;4½&quot;, &quot;7 and 8&quot;)</extracomment>
        <translation>
            <numerusform>%n ronde van het schema voor %1 tafels</numerusform>
            <numerusform>%n rondes van het schema voor %1 tafels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rounds of the Mitchell movement for %1 tables</source>
        <translation>
            <numerusform>%n ronde van het Mitchell-schema voor %1 tafels</numerusform>
            <numerusform>%n rondes van het Mitchell-schema voor %1 tafels</numerusform>
        </translation>
    </message>
    <message>
        <source>No card differs from %1: nothing printed</source>
        <extracomment>%1 is the movement file as first printed</extracomment>
        <translation>Geen kaart verschilt van %1: niets afgedrukt</translation>
    </message>
    <message>
        <source>The movement of %1</source>
        <extracomment>What a movement file written holds: %1 the file it was read from</extracomment>
        <translation>Het schema uit %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The end of a list: %1 the items before the last, %2 the last (&quot;howell and mitchell&quot;)</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>unknown option %1 (see ostrana --help)</source>
        <extracomment>%1 is the option as written (&quot;--colour&quot;)</extracomment>
        <translation>onbekende optie %1 (zie ostrana --help)</translation>
    </message>
    <message>
        <source>%1 (see ostrana --help)</source>
        <extracomment>%1 is Qt&apos;s own words for an option given without its value, or with one it takes none</extracomment>
        <translation>%1 (zie ostrana --help)</translation>
    </message>
    <message>
        <source>%1 to %2%3</source>
        <extracomment>The numbers an option takes: %1 the least, %2 the most, %3 nothing or what they are for (&quot; for 4½ tables&quot;)</extracomment>
        <translation>%1 t/m %2%3</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number: use %3</source>
        <extracomment>%1 the option (&quot;--rounds&quot;), %2 the value given, %3 the numbers it takes (&quot;1 to 7&quot;)</extracomment>
        <translation>%1 %2 is geen geheel getal: gebruik %3</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3</source>
        <translation>%1 %2 ligt buiten %3</translation>
    </message>
    <message>
        <source>for %1 tables</source>
        <extracomment>What the numbers an option takes are for, after &quot;1 to 7&quot;: %1 the tables (&quot;4½&quot;, &quot;7 and 8&quot;)</extracomment>
        <translation>voor %1 tafels</translation>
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
            <numerusform>--section %1 geeft %n naam voor %2 lijnen: geef er één per lijn, gescheiden door komma&apos;s</numerusform>
            <numerusform>--section %1 geeft %n namen voor %2 lijnen: geef er één per lijn, gescheiden door komma&apos;s</numerusform>
        </translation>
    </message>
    <message>
        <source>--section %1 leaves a section without a name: give each one letter or more</source>
        <translation>--section %1 laat een lijn zonder naam: geef elke lijn een letter of meer</translation>
    </message>
    <message>
        <source>--section %1 names two sections %2: give each its own</source>
        <extracomment>%1 the names given (&quot;A,B,A&quot;), %2 the name given twice</extracomment>
        <translation>--section %1 noemt twee lijnen %2: geef elke lijn een eigen naam</translation>
    </message>
    <message>
        <source>--cards chooses the table cards: not with --guides or --movement</source>
        <translation>--cards kiest de tafelkaarten: niet met --guides of --movement</translation>
    </message>
    <message>
        <source>--cards %1 is not a kind of card: use classic or moves</source>
        <translation>--cards %1 is geen soort kaart: gebruik classic of moves</translation>
    </message>
    <message>
        <source>%1 is not a number of tables for howell: use %2</source>
        <extracomment>%1 the tables given, %2 the numbers of tables the Howell takes</extracomment>
        <translation>%1 is geen aantal tafels voor howell: gebruik %2</translation>
    </message>
    <message>
        <source>%1 sections are too many for one game: give at most %2</source>
        <translation>%1 lijnen zijn te veel voor één wedstrijd: geef er hoogstens %2</translation>
    </message>
    <message>
        <source>--cards classic is for one Howell of %1 to %2 tables without --section: there is no classic card for %3 tables</source>
        <extracomment>%1 and %2 the fewest and most tables of a classic Howell card, %3 the tables given</extracomment>
        <translation>--cards classic is voor één Howell van %1 t/m %2 tafels zonder --section: er is geen klassieke kaart voor %3 tafels</translation>
    </message>
    <message>
        <source>--arrow-switch %1 is not auto or rounds from 1 to %2%3, such as %4</source>
        <extracomment>%1 the rounds given, %2 the last round, %3 what the rounds are for (&quot; for 7 tables&quot;), %4 an example (&quot;6,7&quot;)</extracomment>
        <translation>--arrow-switch %1 is geen auto of rondes van 1 t/m %2%3, zoals %4</translation>
    </message>
    <message>
        <source>--arrow-switch %1 names round %2 twice</source>
        <translation>--arrow-switch %1 noemt ronde %2 twee keer</translation>
    </message>
    <message>
        <source>%1 is not a number of tables for mitchell: use %2</source>
        <extracomment>%1 the tables given, %2 the numbers of tables the Mitchell takes</extracomment>
        <translation>%1 is geen aantal tafels voor mitchell: gebruik %2</translation>
    </message>
    <message>
        <source>--cards classic is for one Mitchell of %1 to %2 tables with at most --section and --single: its card shows no moves</source>
        <translation>--cards classic is voor één Mitchell van %1 t/m %2 tafels met hoogstens --section en --single: de kaart toont geen wissels</translation>
    </message>
    <message>
        <source>--single is for one section: the last table of which is not clear</source>
        <translation>--single is voor één lijn: bij meerdere lijnen is niet duidelijk welke laatste tafel bedoeld is</translation>
    </message>
    <message>
        <source>--missing %1 is not a line: use ns or ew</source>
        <translation>--missing %1 is geen richting: gebruik ns of ew</translation>
    </message>
    <message numerus="yes">
        <source>--missing is for a half table, such as %1: %2 tables have no pair missing</source>
        <extracomment>%1 a half table (&quot;7½&quot;), %2 the tables given, %n their count (&quot;7&quot;)</extracomment>
        <translation>
            <numerusform>--missing is voor een halve tafel, zoals %1: bij %2 tafel ontbreekt geen paar</numerusform>
            <numerusform>--missing is voor een halve tafel, zoals %1: bij %2 tafels ontbreekt geen paar</numerusform>
        </translation>
    </message>
    <message>
        <source>--missing ew is not for a hesitation Mitchell: its half table lacks N/S pair 1</source>
        <translation>--missing ew is niet voor een hesitation-Mitchell: de halve tafel mist N/Z-paar 1</translation>
    </message>
    <message>
        <source>--even %1 is not a form of the even-table Mitchell: use skip or relay</source>
        <translation>--even %1 is geen vorm van de Mitchell met een even aantal tafels: gebruik skip of relay</translation>
    </message>
    <message numerus="yes">
        <source>--even is for a plain Mitchell of an even number of tables: %1 tables have no skip or relay</source>
        <extracomment>%1 the tables given (&quot;7&quot;, &quot;7½&quot;), %n the whole tables of them</extracomment>
        <translation>
            <numerusform>--even is voor een gewone Mitchell met een even aantal tafels: %1 tafel heeft geen sprong of wisseltafel</numerusform>
            <numerusform>--even is voor een gewone Mitchell met een even aantal tafels: %1 tafels hebben geen sprong of wisseltafel</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no Mitchell movement for %1 tables: use %2 to %3 tables</source>
        <translation>er is geen Mitchell-schema voor %1 tafels: gebruik %2 t/m %3 tafels</translation>
    </message>
    <message>
        <source>--hesitation is for an odd number of tables, a half table included: %1 tables have no hesitation Mitchell</source>
        <extracomment>%1 the tables given (&quot;8&quot;)</extracomment>
        <translation>--hesitation is voor een oneven aantal tafels, een halve tafel meegerekend: voor %1 tafels is er geen hesitation-Mitchell</translation>
    </message>
    <message>
        <source>for %1 tables with a skip</source>
        <extracomment>What the numbers an option takes are for, after &quot;1 to 7&quot;: %1 the tables (&quot;8&quot;)</extracomment>
        <translation>voor %1 tafels met een sprong</translation>
    </message>
    <message>
        <source>for %1 tables with a relay</source>
        <translation>voor %1 tafels met een wisseltafel</translation>
    </message>
    <message>
        <source>--title %1 %2</source>
        <extracomment>%1 the title given, %2 what is wrong with it (&quot;has 61 characters: at most 60&quot;)</extracomment>
        <translation>--title %1 %2</translation>
    </message>
    <message>
        <source>movement needs the name of a movement file</source>
        <translation>movement heeft de naam van een schemabestand nodig</translation>
    </message>
    <message>
        <source>--encoding %1 is not an encoding the file can be read in: use %2, %3 or %4</source>
        <extracomment>%1 the encoding given, %2 to %4 those the option takes</extracomment>
        <translation>--encoding %1 is geen codering waarin het bestand gelezen kan worden: gebruik %2, %3 of %4</translation>
    </message>
    <message>
        <source>--check and --movement cannot be used together: choose one</source>
        <translation>--check en --movement gaan niet samen: kies er een</translation>
    </message>
    <message>
        <source>--check and --%1 cannot be used together: --check prints the findings alone</source>
        <extracomment>%1 is an option&apos;s name (&quot;pdf&quot;)</extracomment>
        <translation>--check en --%1 gaan niet samen: --check geeft alleen de bevindingen</translation>
    </message>
    <message>
        <source>--movement and --title cannot be used together: a movement file has no title</source>
        <translation>--movement en --title gaan niet samen: een schemabestand heeft geen titel</translation>
    </message>
    <message>
        <source>--%1 is for %2, not %3</source>
        <extracomment>%1 an option&apos;s name (&quot;rounds&quot;), %2 the commands that take it (&quot;howell and mitchell&quot;), %3 the command given</extracomment>
        <translation>--%1 is voor %2, niet voor %3</translation>
    </message>
    <message>
        <source>--movement and --%1 cannot be used together: --movement writes the movement file and prints nothing</source>
        <extracomment>%1 is an option&apos;s name (&quot;tables&quot;)</extracomment>
        <translation>--movement en --%1 gaan niet samen: --movement schrijft het schemabestand en drukt niets af</translation>
    </message>
    <message>
        <source>--changed-from needs the movement file as first printed</source>
        <translation>--changed-from heeft het schemabestand nodig zoals het eerst werd afgedrukt</translation>
    </message>
    <message>
        <source>--changed-from and --%1 cannot be used together: --changed-from prints the cards that differ and a new master sheet</source>
        <extracomment>%1 is an option&apos;s name (&quot;tables&quot;)</extracomment>
        <translation>--changed-from en --%1 gaan niet samen: --changed-from drukt de kaarten die verschillen en een nieuw overzicht af</translation>
    </message>
    <message>
        <source>--single and --%1 cannot be used together: choose one</source>
        <extracomment>%1 is an option&apos;s name (&quot;tables&quot;)</extracomment>
        <translation>--single en --%1 gaan niet samen: kies er een</translation>
    </message>
    <message>
        <source>%1 needs a list, as 3,5-7</source>
        <extracomment>%1 is the option (&quot;--tables&quot;)</extracomment>
        <translation>%1 heeft een lijst nodig, zoals 3,5-7</translation>
    </message>
    <message>
        <source>--pdf and --printer cannot be used together: choose one</source>
        <translation>--pdf en --printer gaan niet samen: kies er een</translation>
    </message>
    <message>
        <source>--pdf needs a file name</source>
        <translation>--pdf heeft een bestandsnaam nodig</translation>
    </message>
    <message>
        <source>--printer needs a printer name (see ostrana --list-printers)</source>
        <translation>--printer heeft een printernaam nodig (zie ostrana --list-printers)</translation>
    </message>
    <message>
        <source>unknown paper %1: use %2</source>
        <extracomment>%1 the paper given, %2 the papers Ostrana knows (&quot;A4, Letter or Legal&quot;)</extracomment>
        <translation>onbekend papier %1: gebruik %2</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <extracomment>%1 is an option&apos;s name (&quot;pdf&quot;)</extracomment>
        <translation>--%1 is meer dan eens gegeven</translation>
    </message>
    <message>
        <source>--list-printers takes no other arguments</source>
        <translation>--list-printers neemt geen andere argumenten</translation>
    </message>
    <message>
        <source>movements takes no other arguments</source>
        <translation>movements neemt geen andere argumenten</translation>
    </message>
    <message>
        <source>nothing to do: give howell TABLES, mitchell TABLES or movement FILE (see ostrana --help)</source>
        <extracomment>The commands and their operands are written as the command line takes them</extracomment>
        <translation>niets te doen: geef howell TABLES, mitchell TABLES of movement FILE (zie ostrana --help)</translation>
    </message>
    <message>
        <source>unknown command %1: use howell, mitchell or movement</source>
        <translation>onbekende opdracht %1: gebruik howell, mitchell of movement</translation>
    </message>
    <message>
        <source>%1 needs a movement file (see ostrana --help)</source>
        <extracomment>%1 the command (&quot;howell&quot;), %2 the numbers of tables it takes</extracomment>
        <translation>%1 heeft een schemabestand nodig (zie ostrana --help)</translation>
    </message>
    <message>
        <source>%1 needs the number of tables: %2</source>
        <translation>%1 heeft het aantal tafels nodig: %2</translation>
    </message>
    <message>
        <source>unexpected argument %1 after %2 %3</source>
        <extracomment>%1 the argument, %2 the command, %3 its operand (&quot;howell 7&quot;)</extracomment>
        <translation>onverwacht argument %1 na %2 %3</translation>
    </message>
    <message>
        <source>--names needs the file of the pairs&apos; names</source>
        <translation>--names heeft het bestand met de namen van de paren nodig</translation>
    </message>
    <message>
        <source>--%1 is for the guides: give --guides too</source>
        <extracomment>%1 is an option&apos;s name (&quot;names&quot;)</extracomment>
        <translation>--%1 is voor de loopkaarten: geef ook --guides</translation>
    </message>
    <message>
        <source>cannot write %1 to standard output: it is the movement file being read</source>
        <extracomment>%1 what would be written (&quot;the PDF&quot;, &quot;the movement&quot;)</extracomment>
        <translation>kan %1 niet naar standaarduitvoer schrijven: die is het schemabestand dat gelezen wordt</translation>
    </message>
    <message>
        <source>cannot write %1: it is the movement file being read; give the %2 another name</source>
        <translation>kan %1 niet schrijven: het is het schemabestand dat gelezen wordt; geef het %2 een andere naam</translation>
    </message>
    <message>
        <source>standard output is a terminal: give --pdf a file name, or send standard output to a file or a program</source>
        <translation>standaarduitvoer is een terminal: geef --pdf een bestandsnaam, of stuur standaarduitvoer naar een bestand of een programma</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>did not understand the request (bad request)</source>
        <translation>begreep het verzoek niet (bad request)</translation>
    </message>
    <message>
        <source>does not let this user print (forbidden)</source>
        <translation>laat deze gebruiker niet afdrukken (forbidden)</translation>
    </message>
    <message>
        <source>asks who is printing, which this program cannot prove (not authenticated)</source>
        <translation>vraagt wie er afdrukt, wat dit programma niet kan bewijzen (not authenticated)</translation>
    </message>
    <message>
        <source>does not let this user do that (not authorized)</source>
        <translation>staat deze gebruiker dat niet toe (not authorized)</translation>
    </message>
    <message>
        <source>cannot do that (not possible)</source>
        <translation>kan dat niet (not possible)</translation>
    </message>
    <message>
        <source>gave up waiting for the rest of the request (timeout)</source>
        <translation>wachtte niet langer op de rest van het verzoek (timeout)</translation>
    </message>
    <message>
        <source>has no such printer (not found)</source>
        <translation>heeft zo&apos;n printer niet (not found)</translation>
    </message>
    <message>
        <source>no longer has that printer (gone)</source>
        <translation>heeft die printer niet meer (gone)</translation>
    </message>
    <message>
        <source>cannot take a job this large (request too large)</source>
        <translation>neemt geen zo grote taak aan (request too large)</translation>
    </message>
    <message>
        <source>cannot take a value this long (value too long)</source>
        <translation>neemt geen zo lange waarde aan (value too long)</translation>
    </message>
    <message>
        <source>does not take PDF documents (document format not supported)</source>
        <translation>neemt geen PDF-documenten aan (document format not supported)</translation>
    </message>
    <message>
        <source>does not take the job&apos;s settings (attributes not supported)</source>
        <translation>neemt de instellingen van de taak niet aan (attributes not supported)</translation>
    </message>
    <message>
        <source>does not take the printer&apos;s address (URI scheme not supported)</source>
        <translation>neemt het adres van de printer niet aan (URI scheme not supported)</translation>
    </message>
    <message>
        <source>does not take the request&apos;s character set (charset not supported)</source>
        <translation>neemt de tekenset van het verzoek niet aan (charset not supported)</translation>
    </message>
    <message>
        <source>finds the job&apos;s settings in conflict (conflicting attributes)</source>
        <translation>vindt dat de instellingen van de taak botsen (conflicting attributes)</translation>
    </message>
    <message>
        <source>does not take compressed documents (compression not supported)</source>
        <translation>neemt geen gecomprimeerde documenten aan (compression not supported)</translation>
    </message>
    <message>
        <source>could not uncompress the document (compression error)</source>
        <translation>kon het document niet uitpakken (compression error)</translation>
    </message>
    <message>
        <source>could not read the document (document format error)</source>
        <translation>kon het document niet lezen (document format error)</translation>
    </message>
    <message>
        <source>could not fetch the document (document access error)</source>
        <translation>kon het document niet ophalen (document access error)</translation>
    </message>
    <message>
        <source>failed inside (internal error)</source>
        <translation>faalde intern (internal error)</translation>
    </message>
    <message>
        <source>does not do what this program asked (operation not supported)</source>
        <translation>doet niet wat dit programma vroeg (operation not supported)</translation>
    </message>
    <message>
        <source>is not available now (service unavailable)</source>
        <translation>is nu niet beschikbaar (service unavailable)</translation>
    </message>
    <message>
        <source>does not speak this program&apos;s version of IPP (version not supported)</source>
        <translation>spreekt de IPP-versie van dit programma niet (version not supported)</translation>
    </message>
    <message>
        <source>reports a fault in the printer (device error)</source>
        <translation>meldt een fout in de printer (device error)</translation>
    </message>
    <message>
        <source>had a passing fault: try again (temporary error)</source>
        <translation>had een tijdelijke fout: probeer het opnieuw (temporary error)</translation>
    </message>
    <message>
        <source>says the printer does not take jobs now (not accepting jobs)</source>
        <translation>zegt dat de printer nu geen taken aanneemt (not accepting jobs)</translation>
    </message>
    <message>
        <source>is busy: try again later (busy)</source>
        <translation>is bezet: probeer het later opnieuw (busy)</translation>
    </message>
    <message>
        <source>canceled the job (job canceled)</source>
        <translation>heeft de taak geannuleerd (job canceled)</translation>
    </message>
    <message>
        <source>does not take jobs of several documents (multiple documents not supported)</source>
        <translation>neemt geen taken van meerdere documenten aan (multiple documents not supported)</translation>
    </message>
    <message>
        <source>says the printer is switched off (printer deactivated)</source>
        <translation>zegt dat de printer uitgeschakeld is (printer deactivated)</translation>
    </message>
    <message>
        <source>has too many jobs to take one more (too many jobs)</source>
        <translation>heeft te veel taken om er nog een aan te nemen (too many jobs)</translation>
    </message>
    <message>
        <source>has too many documents to take one more (too many documents)</source>
        <translation>heeft te veel documenten om er nog een aan te nemen (too many documents)</translation>
    </message>
    <message>
        <source>did not understand the request (HTTP 400)</source>
        <translation>begreep het verzoek niet (HTTP 400)</translation>
    </message>
    <message>
        <source>asks for a password, which this program cannot give</source>
        <translation>vraagt een wachtwoord, dat dit programma niet kan geven</translation>
    </message>
    <message>
        <source>does not let this computer print</source>
        <translation>laat deze computer niet afdrukken</translation>
    </message>
    <message>
        <source>has no print service at that address (HTTP 404)</source>
        <translation>heeft geen afdrukdienst op dat adres (HTTP 404)</translation>
    </message>
    <message>
        <source>does not take print requests (HTTP 405)</source>
        <translation>neemt geen afdrukverzoeken aan (HTTP 405)</translation>
    </message>
    <message>
        <source>cannot take a job this large (HTTP 413)</source>
        <translation>neemt geen zo grote taak aan (HTTP 413)</translation>
    </message>
    <message>
        <source>takes only encrypted connections, which this program cannot make</source>
        <translation>neemt alleen versleutelde verbindingen aan, die dit programma niet kan maken</translation>
    </message>
    <message>
        <source>failed inside (internal error, HTTP 500)</source>
        <translation>faalde intern (internal error, HTTP 500)</translation>
    </message>
    <message>
        <source>does not take print requests (HTTP 501)</source>
        <translation>neemt geen afdrukverzoeken aan (HTTP 501)</translation>
    </message>
    <message>
        <source>could not reach the print server behind it (HTTP 502)</source>
        <translation>kon de printserver erachter niet bereiken (HTTP 502)</translation>
    </message>
    <message>
        <source>is busy or not available now (HTTP 503)</source>
        <translation>is bezet of nu niet beschikbaar (HTTP 503)</translation>
    </message>
    <message>
        <source>could not reach the print server behind it in time (HTTP 504)</source>
        <translation>kon de printserver erachter niet op tijd bereiken (HTTP 504)</translation>
    </message>
    <message>
        <source>refused the request (%1)</source>
        <extracomment>After &quot;The print server at HOST &quot;; %1 is the status (&quot;IPP status 0x0420&quot;)</extracomment>
        <translation>weigerde het verzoek (%1)</translation>
    </message>
    <message>
        <source>failed (%1)</source>
        <translation>faalde (%1)</translation>
    </message>
    <message>
        <source>answered with a status this program does not know (%1)</source>
        <translation>antwoordde met een status die dit programma niet kent (%1)</translation>
    </message>
    <message>
        <source>sent this program to another address (a redirect, %1), which it does not follow</source>
        <translation>stuurde dit programma naar een ander adres (een omleiding, %1), wat het niet volgt</translation>
    </message>
    <message>
        <source>answered without a print server&apos;s reply (%1)</source>
        <translation>antwoordde niet als een printserver (%1)</translation>
    </message>
    <message>
        <source>The print server at %1 %2</source>
        <extracomment>%1 is the print server&apos;s address, %2 what it did (&quot;does not answer&quot;)</extracomment>
        <translation>De printserver op %1 %2</translation>
    </message>
    <message>
        <source>No print server is running at %1</source>
        <translation>Er draait geen printserver op %1</translation>
    </message>
    <message>
        <source>The print server is set to %1, whose port %2 is not a port number (1 to 65535)</source>
        <extracomment>%1 is the print server&apos;s address, %2 the port it gives</extracomment>
        <translation>De printserver is ingesteld op %1, waarvan poort %2 geen poortnummer is (1 tot 65535)</translation>
    </message>
    <message>
        <source>%1 sent to %2, but the print server did not confirm it: look at the queue before printing again</source>
        <extracomment>%1 is what was sent (&quot;14 cards&quot;, &quot;Guides&quot;), %2 the printer&apos;s name</extracomment>
        <translation>%1 verzonden naar %2, maar de printserver heeft het niet bevestigd: kijk in de wachtrij voordat u opnieuw afdrukt</translation>
    </message>
    <message>
        <source>The cards could not be made because of a fault in this program</source>
        <translation>De kaarten konden niet worden gemaakt door een fout in dit programma</translation>
    </message>
    <message>
        <source>There was not enough memory to make the cards</source>
        <translation>Er was niet genoeg geheugen om de kaarten te maken</translation>
    </message>
    <message>
        <source>does not answer</source>
        <extracomment>After &quot;The print server at HOST &quot;</extracomment>
        <translation>antwoordt niet</translation>
    </message>
    <message>
        <source>closed the connection</source>
        <translation>heeft de verbinding verbroken</translation>
    </message>
    <message>
        <source>answered with something that is not a print server&apos;s reply</source>
        <translation>antwoordde met iets dat geen antwoord van een printserver is</translation>
    </message>
    <message>
        <source>The job</source>
        <extracomment>What was sent, in &quot;The job sent to PRINTER, but the print server did not confirm it&quot;</extracomment>
        <translation>De taak</translation>
    </message>
    <message>
        <source>PDF</source>
        <extracomment>What a file holds, in &quot;give the PDF a file name&quot;</extracomment>
        <translation>PDF-bestand</translation>
    </message>
    <message>
        <source>Printing is set up to use encrypted connections only, which this program cannot make</source>
        <translation>Afdrukken is ingesteld op alleen versleutelde verbindingen, die dit programma niet kan maken</translation>
    </message>
    <message>
        <source>Cannot write the PDF to standard output: %1</source>
        <extracomment>%1 why the PDF was not written (&quot;Broken pipe&quot;)</extracomment>
        <translation>Het PDF-bestand kan niet naar standaarduitvoer geschreven worden: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 the file&apos;s path, in quotes, %2 why it was not written</extracomment>
        <translation>%1 kan niet geschreven worden: %2</translation>
    </message>
    <message>
        <source>font &quot;%1&quot; is not installed and &quot;%2&quot; stands in for it, so texts may not fit the cards as designed; install the package fonts-liberation2</source>
        <extracomment>%1 the font the cards are set in, %2 the one that stands in for it</extracomment>
        <translation>lettertype &quot;%1&quot; is niet geïnstalleerd en &quot;%2&quot; vervangt het, dus teksten passen misschien niet op de kaarten zoals bedoeld; installeer het pakket fonts-liberation2</translation>
    </message>
    <message>
        <source>no printer is named %1: there are no printers</source>
        <extracomment>%1 is the printer&apos;s name as given</extracomment>
        <translation>geen printer heet %1: er zijn geen printers</translation>
    </message>
    <message>
        <source>no printer is named %1 (see ostrana --list-printers)</source>
        <translation>geen printer heet %1 (zie ostrana --list-printers)</translation>
    </message>
    <message>
        <source>the printer %1&apos;s paper (%2 x %3 mm) is smaller than A6</source>
        <extracomment>%1 the printer&apos;s name, %2 and %3 its paper&apos;s width and height in millimetres</extracomment>
        <translation>het papier van printer %1 (%2 x %3 mm) is kleiner dan A6</translation>
    </message>
    <message>
        <source>the printer %1 does not take %2 paper</source>
        <extracomment>%1 the printer&apos;s name, %2 the paper (&quot;A4&quot;)</extracomment>
        <translation>printer %1 neemt geen %2-papier</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it is a folder; give the %1 a file name</source>
        <extracomment>Why a file cannot be written, after &quot;cannot write PATH: &quot;; %1 is what it holds (&quot;PDF&quot;, &quot;movement file&quot;)</extracomment>
        <translation>het is een map; geef het %1 een bestandsnaam</translation>
    </message>
    <message>
        <source>it is not a regular file; give the %1 a file name</source>
        <translation>het is geen gewoon bestand; geef het %1 een bestandsnaam</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <extracomment>%1 is the folder&apos;s path</extracomment>
        <translation>de map %1 bestaat niet</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <extracomment>%1 is a path that should be a folder</extracomment>
        <translation>%1 is geen map</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>het bestand is alleen-lezen</translation>
    </message>
    <message>
        <source>the folder %1 is not writable</source>
        <translation>de map %1 is niet schrijfbaar</translation>
    </message>
    <message>
        <source>the %1 could not be written</source>
        <translation>het %1 kon niet geschreven worden</translation>
    </message>
    <message>
        <source>the %1 could not be written completely</source>
        <translation>het %1 kon niet volledig geschreven worden</translation>
    </message>
</context>
<context>
    <name>Findings</name>
    <message>
        <source>Section %1: %2</source>
        <extracomment>The first line of a section&apos;s findings: %1 the section&apos;s name (A, B...), %2 its counts (&quot;5 pairs, one winner; 3 tables, 3 rounds, 10 boards.&quot;)</extracomment>
        <translation>Lijn %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <translation>
            <numerusform>%n paar</numerusform>
            <numerusform>%n paren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n N/S pairs</source>
        <translation>
            <numerusform>%n N/Z-paar</numerusform>
            <numerusform>%n N/Z-paren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n E/W pairs</source>
        <translation>
            <numerusform>%n O/W-paar</numerusform>
            <numerusform>%n O/W-paren</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 N/S and %2 E/W pairs</source>
        <extracomment>The pairs of a two-winner section, neither count 1: %1 the N/S pairs, %2 the E/W pairs</extracomment>
        <translation>%1 N/Z- en %2 O/W-paren</translation>
    </message>
    <message numerus="yes">
        <source>%n tables</source>
        <translation>
            <numerusform>%n tafel</numerusform>
            <numerusform>%n tafels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rounds</source>
        <translation>
            <numerusform>%n ronde</numerusform>
            <numerusform>%n rondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n boards</source>
        <translation>
            <numerusform>%n spel</numerusform>
            <numerusform>%n spellen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, one winner; %2, %3, %4.</source>
        <extracomment>%1 the pairs counted (&quot;5 pairs&quot;), %2 the tables, %3 the rounds, %4 the boards, each counted</extracomment>
        <translation>%1, één winnaar; %2, %3, %4.</translation>
    </message>
    <message>
        <source>%1, two winners; %2, %3, %4.</source>
        <extracomment>%1 the pairs of both lines (&quot;9 N/S and 9 E/W pairs&quot;), %2 the tables, %3 the rounds, %4 the boards, each counted</extracomment>
        <translation>%1, twee winnaars; %2, %3, %4.</translation>
    </message>
    <message>
        <source>One winner, inferred: no pair number sits N/S at one table and E/W at another in the same round.</source>
        <translation>Eén winnaar, afgeleid: geen paarnummer zit in dezelfde ronde aan de ene tafel N/Z en aan een andere O/W.</translation>
    </message>
    <message>
        <source>Two winners, inferred: N/S and E/W are numbered apart (pair %1 plays pair %1 at table %2 in round %3).</source>
        <extracomment>%1 a pair number that both lines have, %2 a table, %3 a round</extracomment>
        <translation>Twee winnaars, afgeleid: N/Z en O/W zijn apart genummerd (paar %1 speelt tegen paar %1 aan tafel %2 in ronde %3).</translation>
    </message>
    <message>
        <source>Two winners, inferred: N/S and E/W are numbered apart (pair %1 is N/S at table %2 and E/W at table %3 in round %4).</source>
        <extracomment>%1 a pair number that both lines have, %2 and %3 tables, %4 a round</extracomment>
        <translation>Twee winnaars, afgeleid: N/Z en O/W zijn apart genummerd (paar %1 zit N/Z aan tafel %2 en O/W aan tafel %3 in ronde %4).</translation>
    </message>
    <message>
        <source>Nobody sits at table %1 in any round: it has no card.</source>
        <extracomment>%1 a table number</extracomment>
        <translation>Aan tafel %1 zit in geen enkele ronde iemand: er is geen kaart voor.</translation>
    </message>
    <message>
        <source>Nobody sits at tables %1 in any round: they have no cards.</source>
        <extracomment>%1 the table numbers listed (&quot;2 and 5&quot;)</extracomment>
        <translation>Aan tafels %1 zit in geen enkele ronde iemand: er zijn geen kaarten voor.</translation>
    </message>
    <message>
        <source>No pair plays.</source>
        <translation>Geen paar speelt.</translation>
    </message>
    <message>
        <source>Every pair meets the other.</source>
        <translation>Elk paar ontmoet het andere.</translation>
    </message>
    <message>
        <source>No pair meets the other.</source>
        <translation>Geen paar ontmoet het andere.</translation>
    </message>
    <message>
        <source>Every pair meets the pair of the other line.</source>
        <translation>Elk paar ontmoet het paar van de andere richting.</translation>
    </message>
    <message>
        <source>No pair meets the pair of the other line.</source>
        <translation>Geen paar ontmoet het paar van de andere richting.</translation>
    </message>
    <message numerus="yes">
        <source>Every pair meets all %n others.</source>
        <extracomment>Every pair of a one-winner section meets all %n other pairs (at least 2)</extracomment>
        <translation>
            <numerusform>Elk paar ontmoet alle %n andere.</numerusform>
            <numerusform>Elk paar ontmoet alle %n andere.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every pair meets all %n pairs of the other line.</source>
        <extracomment>In a two-winner section (at least 2)</extracomment>
        <translation>
            <numerusform>Elk paar ontmoet alle %n paren van de andere richting.</numerusform>
            <numerusform>Elk paar ontmoet alle %n paren van de andere richting.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every pair meets %1 of the %n others.</source>
        <extracomment>%1 the pairs each pair meets, of %n it could meet (at least 2)</extracomment>
        <translation>
            <numerusform>Elk paar ontmoet %1 van de %n andere.</numerusform>
            <numerusform>Elk paar ontmoet %1 van de %n andere.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every pair meets %1 of the %n pairs of the other line.</source>
        <extracomment>%1 the pairs each pair meets, of %n it could meet (at least 2)</extracomment>
        <translation>
            <numerusform>Elk paar ontmoet %1 van de %n paren van de andere richting.</numerusform>
            <numerusform>Elk paar ontmoet %1 van de %n paren van de andere richting.</numerusform>
        </translation>
    </message>
    <message>
        <source>Opponents met by each pair:</source>
        <extracomment>Followed by each pair with its count of opponents in brackets: &quot;1 (4), 2 (3).&quot;</extracomment>
        <translation>Tegenstanders per paar:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>One item of a list: %1 a pair, a meeting or boards, %2 what is told of it (a count, its rounds, its boards)</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 v %2</source>
        <extracomment>Two pairs that meet: &quot;3 v 5&quot;, &quot;3 N/S v 5 E/W&quot;</extracomment>
        <translation>%1 tegen %2</translation>
    </message>
    <message>
        <source>No two pairs meet more than once.</source>
        <translation>Geen twee paren ontmoeten elkaar meer dan eens.</translation>
    </message>
    <message>
        <source>Pairs that meet more than once:</source>
        <extracomment>Followed by the meetings: &quot;1 v 2 (rounds 1 and 3).&quot;</extracomment>
        <translation>Paren die elkaar meer dan eens ontmoeten:</translation>
    </message>
    <message numerus="yes">
        <source>rounds %1</source>
        <extracomment>In the middle of a sentence: %1 the round numbers listed (&quot;1 and 3&quot;), %n how many</extracomment>
        <translation>
            <numerusform>ronde %1</numerusform>
            <numerusform>rondes %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>boards %1</source>
        <extracomment>In the middle of a sentence: %1 the boards (&quot;5-6, 9&quot;), %n how many boards</extracomment>
        <translation>
            <numerusform>spel %1</numerusform>
            <numerusform>spellen %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 meetings</source>
        <extracomment>%1 the count written with its thousands set apart (&quot;1,225&quot;); the form is chosen by the count</extracomment>
        <translation>
            <numerusform>%1 ontmoeting</numerusform>
            <numerusform>%1 ontmoetingen</numerusform>
        </translation>
    </message>
    <message>
        <source>No two pairs to meet.</source>
        <translation>Geen twee paren om elkaar te ontmoeten.</translation>
    </message>
    <message>
        <source>Every N/S pair meets every E/W pair.</source>
        <translation>Elk N/Z-paar ontmoet elk O/W-paar.</translation>
    </message>
    <message>
        <source>Every two pairs meet.</source>
        <translation>Elke twee paren ontmoeten elkaar.</translation>
    </message>
    <message>
        <source>Meetings that never happen (%1):</source>
        <extracomment>%1 how many; followed by the meetings listed (&quot;1 v 2, 3 v 4.&quot;)</extracomment>
        <translation>Ontmoetingen die nooit plaatsvinden (%1):</translation>
    </message>
    <message>
        <source>Pairs of one line never meet, as in a Mitchell: %1 among the %2 that stay at their tables and %3 among the %4 that move.</source>
        <extracomment>%1 the meetings counted (&quot;21 meetings&quot;), %2 the pairs counted (&quot;7 pairs&quot;), %3 a number of meetings, %4 a number of pairs</extracomment>
        <translation>Paren van één richting ontmoeten elkaar nooit, zoals in een Mitchell: %1 onder de %2 die aan hun tafel blijven en %3 onder de %4 die lopen.</translation>
    </message>
    <message>
        <source>Pairs of one line never meet, as in a Mitchell: %1 among the %2 that stay at their tables and %3 among the %4 that move; other meetings that never happen (%5):</source>
        <extracomment>As the sentence before, then %5 how many other meetings never happen; followed by them listed</extracomment>
        <translation>Paren van één richting ontmoeten elkaar nooit, zoals in een Mitchell: %1 onder de %2 die aan hun tafel blijven en %3 onder de %4 die lopen; andere ontmoetingen die nooit plaatsvinden (%5):</translation>
    </message>
    <message>
        <source>No board is played.</source>
        <translation>Geen spel wordt gespeeld.</translation>
    </message>
    <message>
        <source>Every board is played %1.</source>
        <extracomment>%1 &quot;once&quot;, &quot;twice&quot; or &quot;3 times&quot;</extracomment>
        <translation>Elk spel wordt %1 gespeeld.</translation>
    </message>
    <message>
        <source>Times each board is played:</source>
        <extracomment>Followed by boards with their plays in brackets: &quot;1-4 (3), 5 (2).&quot;</extracomment>
        <translation>Hoe vaak elk spel gespeeld wordt:</translation>
    </message>
    <message>
        <source>Board %1 is played more times than the rest.</source>
        <translation>Spel %1 wordt vaker gespeeld dan de rest.</translation>
    </message>
    <message>
        <source>Board %1 is played fewer times than the rest.</source>
        <translation>Spel %1 wordt minder vaak gespeeld dan de rest.</translation>
    </message>
    <message>
        <source>Boards played more times than the rest:</source>
        <extracomment>Followed by the boards: &quot;1-4, 9.&quot;</extracomment>
        <translation>Spellen die vaker gespeeld worden dan de rest:</translation>
    </message>
    <message>
        <source>Boards played fewer times than the rest:</source>
        <extracomment>Followed by the boards: &quot;1-4, 9.&quot;</extracomment>
        <translation>Spellen die minder vaak gespeeld worden dan de rest:</translation>
    </message>
    <message>
        <source>No pair plays a board more than once.</source>
        <translation>Geen paar speelt een spel meer dan eens.</translation>
    </message>
    <message>
        <source>Pairs that play a board more than once:</source>
        <extracomment>Followed by the pairs with the boards in brackets: &quot;3 (board 7).&quot;</extracomment>
        <translation>Paren die een spel meer dan eens spelen:</translation>
    </message>
    <message>
        <source>Round %1:</source>
        <extracomment>Followed by the round&apos;s facts, apart by semicolons: &quot;Round 2: board 7 on the stand; pair 4 sits out.&quot;</extracomment>
        <translation>Ronde %1:</translation>
    </message>
    <message>
        <source>nobody plays</source>
        <extracomment>A fact of a round, after &quot;Round 2:&quot;</extracomment>
        <translation>niemand speelt</translation>
    </message>
    <message>
        <source>%1 shared by tables %2</source>
        <extracomment>A fact of a round, after &quot;Round 2:&quot;: %1 the boards (&quot;boards 5-6&quot;), %2 the tables listed (&quot;1 and 3&quot;)</extracomment>
        <translation>%1 samen gespeeld door tafels %2</translation>
    </message>
    <message>
        <source>%1 on the stand</source>
        <extracomment>A fact of a round, after &quot;Round 2:&quot;: %1 the boards (&quot;board 7&quot;)</extracomment>
        <translation>%1 op de bijzettafel</translation>
    </message>
    <message numerus="yes">
        <source>pairs %1 sit out</source>
        <extracomment>A fact of a round, after &quot;Round 2:&quot;: %1 the pairs listed (&quot;4 and 5&quot;), %n how many</extracomment>
        <translation>
            <numerusform>paar %1 zit aan de wachttafel</numerusform>
            <numerusform>paren %1 zitten aan de wachttafel</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody plays in %1.</source>
        <extracomment>%1 the rounds (&quot;round 4&quot;, &quot;rounds 4 and 5&quot;)</extracomment>
        <translation>Niemand speelt in %1.</translation>
    </message>
    <message>
        <source>Tables %1 share their boards in every round.</source>
        <extracomment>%1 the tables listed (&quot;1 and 3&quot;)</extracomment>
        <translation>Tafels %1 spelen elke ronde dezelfde spellen.</translation>
    </message>
    <message>
        <source>Tables %1 share their boards in every round played.</source>
        <extracomment>%1 the tables listed (&quot;1 and 3&quot;); some rounds nobody plays</extracomment>
        <translation>Tafels %1 spelen elke gespeelde ronde dezelfde spellen.</translation>
    </message>
    <message>
        <source>Boards shared:</source>
        <extracomment>Followed by the boards shared: &quot;5-6 by tables 1 and 3 in round 2.&quot;</extracomment>
        <translation>Samen gespeelde spellen:</translation>
    </message>
    <message>
        <source>%1 by tables %2 in round %3</source>
        <extracomment>An item after &quot;Boards shared:&quot;: %1 the boards (&quot;5-6&quot;), %2 the tables listed, %3 a round</extracomment>
        <translation>%1 door tafels %2 in ronde %3</translation>
    </message>
    <message>
        <source>Boards rest on the stand in every round.</source>
        <translation>Elke ronde liggen er spellen op de bijzettafel.</translation>
    </message>
    <message>
        <source>Boards rest on the stand in every round played.</source>
        <translation>Elke gespeelde ronde liggen er spellen op de bijzettafel.</translation>
    </message>
    <message>
        <source>Boards rest on the stand in %1.</source>
        <extracomment>%1 the rounds (&quot;round 2&quot;, &quot;rounds 1 and 3&quot;)</extracomment>
        <translation>Er liggen spellen op de bijzettafel in %1.</translation>
    </message>
    <message>
        <source>Pairs that sit out:</source>
        <extracomment>Followed by the pairs with their rounds in brackets: &quot;4 (round 2), 5 (rounds 1 and 3).&quot;</extracomment>
        <translation>Paren aan de wachttafel:</translation>
    </message>
    <message>
        <source>Pairs that are never compared and cannot be ranked against each other (%1):</source>
        <extracomment>%1 how many; followed by the two pairs of each (&quot;1 and 2, 3 and 4.&quot;)</extracomment>
        <translation>Paren die nooit vergeleken worden en niet tegen elkaar gerangschikt kunnen worden (%1):</translation>
    </message>
    <message>
        <source>No two pairs to compare.</source>
        <translation>Geen twee paren om te vergelijken.</translation>
    </message>
    <message>
        <source>No two pairs of a line to compare.</source>
        <translation>Geen twee paren van een richting om te vergelijken.</translation>
    </message>
    <message numerus="yes">
        <source>Every two pairs are compared on %n boards.</source>
        <translation>
            <numerusform>Elke twee paren worden op %n spel vergeleken.</numerusform>
            <numerusform>Elke twee paren worden op %n spellen vergeleken.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every two pairs of a line are compared on %n boards.</source>
        <translation>
            <numerusform>Elke twee paren van een richting worden op %n spel vergeleken.</numerusform>
            <numerusform>Elke twee paren van een richting worden op %n spellen vergeleken.</numerusform>
        </translation>
    </message>
    <message>
        <source>Two pairs are compared on %1 to %2 boards.</source>
        <extracomment>%1 the fewest boards two pairs are compared on, %2 the most</extracomment>
        <translation>Twee paren worden op %1 tot %2 spellen vergeleken.</translation>
    </message>
    <message>
        <source>Two pairs of a line are compared on %1 to %2 boards.</source>
        <extracomment>%1 the fewest boards two pairs of a line are compared on, %2 the most</extracomment>
        <translation>Twee paren van een richting worden op %1 tot %2 spellen vergeleken.</translation>
    </message>
    <message numerus="yes">
        <source>and %1 more</source>
        <extracomment>At the end of a list cut short: %1 how many more (with thousands set apart: &quot;497,482&quot;)</extracomment>
        <translation>
            <numerusform>en nog %1</numerusform>
            <numerusform>en nog %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>Round</source>
        <extracomment>A guide card&apos;s column head: the round&apos;s number below it</extracomment>
        <translation>Ronde</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>A guide card&apos;s column head: the table the pair plays at</extracomment>
        <translation>Tafel</translation>
    </message>
    <message>
        <source>Seat</source>
        <extracomment>A guide card&apos;s column head: N/S or E/W below it</extracomment>
        <translation>Richting</translation>
    </message>
    <message>
        <source>Against</source>
        <extracomment>A guide card&apos;s column head: the opponents&apos; pair number below it</extracomment>
        <translation>Tegen</translation>
    </message>
    <message>
        <source>Boards</source>
        <extracomment>A guide card&apos;s column head: the boards played (&quot;1-3&quot;) below it</extracomment>
        <translation>Spellen</translation>
    </message>
    <message>
        <source>Pair %1</source>
        <extracomment>A guide card&apos;s heading, and a sit-out on the master sheet: %1 is &quot;7&quot; or &quot;7 N/S&quot;</extracomment>
        <translation>Paar %1</translation>
    </message>
    <message>
        <source>Sit out</source>
        <extracomment>A guide card&apos;s row for a round the pair does not play</extracomment>
        <translation>Wachttafel</translation>
    </message>
    <message>
        <source>%1 Relay</source>
        <extracomment>%1 the boards (&quot;1-3&quot;), shared with another table in the round</extracomment>
        <translation>%1 Wissel</translation>
    </message>
    <message>
        <source>Relay</source>
        <extracomment>Under a round&apos;s number on the master sheet: some of its boards are shared</extracomment>
        <translation>Wisseltafel</translation>
    </message>
    <message>
        <source>Master Sheet: %1, pairs N/S v E/W</source>
        <extracomment>Under the master sheet&apos;s title: %1 is the rounds (&quot;7 rounds&quot;); the cells give the N/S pair, then the E/W pair</extracomment>
        <translation>Overzicht: %1, paren N/Z tegen O/W</translation>
    </message>
    <message>
        <source>Master Sheet: %1 of %2, pairs N/S v E/W</source>
        <extracomment>The same where every table plays one number of boards: %2 is &quot;3 boards&quot;</extracomment>
        <translation>Overzicht: %1 van %2, paren N/Z tegen O/W</translation>
    </message>
    <message numerus="yes">
        <source>%n rounds</source>
        <translation>
            <numerusform>%n ronde</numerusform>
            <numerusform>%n rondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n boards</source>
        <translation>
            <numerusform>%n spel</numerusform>
            <numerusform>%n spellen</numerusform>
        </translation>
    </message>
    <message>
        <source>Table %1</source>
        <extracomment>The master sheet&apos;s column head of a table: %1 its number</extracomment>
        <translation>Tafel %1</translation>
    </message>
    <message>
        <source>Stand</source>
        <extracomment>The master sheet&apos;s column head of the boards that rest on the stand in a round</extracomment>
        <translation>Bijzettafel</translation>
    </message>
    <message>
        <source>Proof</source>
        <extracomment>The heading of the master sheet&apos;s statements that the movement holds</extracomment>
        <translation>Controle</translation>
    </message>
    <message>
        <source>%1 v %2</source>
        <extracomment>A master sheet cell: %1 the N/S pair&apos;s number, %2 the E/W pair&apos;s (&quot;3 v 10&quot;)</extracomment>
        <translation>%1 tegen %2</translation>
    </message>
    <message>
        <source>sits out</source>
        <extracomment>Under &quot;Pair 7&quot; in a master sheet cell: the pair waits this round</extracomment>
        <translation>wachttafel</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>A master sheet over several pages: %1 this page, %2 the pages</extracomment>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <source>Page %1 of %2: rounds %3 to %4, tables %5 to %6</source>
        <extracomment>The same for a page that holds part of the grid: its rounds %3 to %4, tables %5 to %6</extracomment>
        <translation>Pagina %1 van %2: rondes %3 t/m %4, tafels %5 t/m %6</translation>
    </message>
    <message>
        <source>the guide card of %1 does not fit the page, even in %2-point type: its rounds are wider than the page</source>
        <extracomment>A refusal, one clause after &quot;ostrana: &quot;: %1 the pair (&quot;pair 5&quot;, &quot;pair 3 N/S&quot;), %2 the smallest size of type in points</extracomment>
        <translation>de loopkaart van %1 past niet op de pagina, zelfs niet in %2-punts letters: de rondes zijn breder dan de pagina</translation>
    </message>
    <message>
        <source>the guide card of %1, %3 does not fit the page, even in %2-point type: its rounds are wider than the page</source>
        <extracomment>The same in a game of sections: %3 is &quot;Section B&quot;</extracomment>
        <translation>de loopkaart van %1, %3 past niet op de pagina, zelfs niet in %2-punts letters: de rondes zijn breder dan de pagina</translation>
    </message>
    <message>
        <source>the guide card of %1 does not fit the page, even in %2-point type: its rounds are taller than the page</source>
        <translation>de loopkaart van %1 past niet op de pagina, zelfs niet in %2-punts letters: de rondes zijn hoger dan de pagina</translation>
    </message>
    <message>
        <source>the guide card of %1, %3 does not fit the page, even in %2-point type: its rounds are taller than the page</source>
        <translation>de loopkaart van %1, %3 past niet op de pagina, zelfs niet in %2-punts letters: de rondes zijn hoger dan de pagina</translation>
    </message>
    <message>
        <source>a pair</source>
        <extracomment>In &quot;the guide card of a pair does not fit the page&quot;, where no pair is named</extracomment>
        <translation>een paar</translation>
    </message>
    <message>
        <source>pair %1</source>
        <extracomment>In &quot;the guide card of pair 5 does not fit the page&quot;: %1 the pair (&quot;5&quot;, &quot;3 N/S&quot;)</extracomment>
        <translation>paar %1</translation>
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
        <translation>Gebruik:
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

Zonder argumenten opent Ostrana het venster. Met argumenten drukt het de
tafelkaarten af zonder venster of beeldscherm: één pagina per tafel, dezelfde
kaarten die het venster met dezelfde instellingen afdrukt. In het venster toont
Voorbeeld de serie die de voorste pagina afdrukt (Howell, Mitchell of het schema
van de pagina Schema), en Voorbeeld loopkaarten de loopkaarten ervan, met de
instellingen zoals ze zijn op het moment van drukken, op het papier van de
huidige printer; de afdrukknop van het voorbeeld drukt af wat het toont, op de
huidige printer.

De schemabibliotheek: howell en mitchell maken de schema&apos;s die clubs spelen,
opgesomd door ostrana movements (naam, tafels, paren, rondes, spellen per ronde,
winnaars): de Howell voor 2 tot 15 tafels, de Mitchell met twee winnaars voor 3
tot 30 tafels, elk met een halve tafel, de Mitchell met één winnaar door
arrow-switch, de hesitation-Mitchell, en wedstrijden in meerdere lijnen. Elk
wordt gecontroleerd zoals een schemabestand; --guides drukt de loopkaarten af en
--movement schrijft het bestand. De Howell voor 2 tot 7 tafels en één Mitchell
voor 2 tot 18 tafels, met hoogstens --section en --single, drukken hun klassieke
kaarten af; elk ander schema, en elke optie die een Mitchell vormt, drukt
kaarten af die elke wissel geven: de wachttafel en de spellen die niet gespeeld
worden, een arrow-switch-ronde, een sprong, een wisseltafel, spellen samen
gespeeld met welke tafels, spellen naar of van de bijzettafel. Bijvoorbeeld:
    ostrana howell 12 --pdf cards.pdf
    ostrana mitchell 7.5 --arrow-switch auto --guides --pdf kit.pdf
    ostrana mitchell 6.5 --hesitation --movement game.csv
    ostrana mitchell 7,8 --section A,B --pdf cards.pdf
  --cards classic|moves
                      de klassieke kaarten, waar het schema ze heeft, of de
                      kaarten die elke wissel geven

Howell-schema:
  TABLES              %1;
                      meerdere, zoals 7,8, zijn lijnen A, B, ... van één
                      wedstrijd
  --section TEXT      de letters van de lijnen, één per lijn, gescheiden door
                      komma&apos;s (A,B); elk hoogstens %7 tekens, in elk schrift
                      dat een geïnstalleerd lettertype kan afdrukken
  --rounds N          te spelen rondes, van %2 tot het maximum van het schema;
                      minder geeft een driekwart Howell, waarvan het overzicht
                      de balans vermeldt
  --boards N          spellen per ronde, van %3 tot %4
                      Zonder deze de eigen aantallen van het schema:
%5  --guides            de stukken van de wedstrijdleider afdrukken in plaats
                      van de tafelkaarten: het overzicht van het hele schema
                      met waar de spellen heen gaan en de bevindingen, dan
                      voor elk paar een loopkaart met de route
  --movement FILE     het schema als CSV voor een rekenprogramma schrijven in
                      plaats van afdrukken: een kopregel, dan een rij per
                      ronde en tafel met de kolommen round, table, ns_pair,
                      ew_pair, first_board, last_board en relay (1 of 0); het
                      ontbrekende paar van een halve tafel is 0. Het bestand
                      wordt pas vervangen als het helemaal geschreven is;
                      - schrijft naar standaarduitvoer. Niet met --pdf,
                      --printer of --paper.

Mitchell-schema:
  TABLES              %6;
                      meerdere, zoals 7,8, zijn lijnen A, B, ... van één
                      wedstrijd
  --section TEXT      de letters van de lijn: hoogstens %7 tekens in elk
                      schrift dat een geïnstalleerd lettertype kan afdrukken,
                      afgedrukt in hoofdletters; standaard A; mag leeg zijn
                      voor één lijn; voor meerdere één per lijn, gescheiden
                      door komma&apos;s (A,B)
  --single            alleen de kaart van de laatste tafel afdrukken
  --guides            de stukken van de wedstrijdleider voor het
                      Mitchell-schema van %8 tot %9 tafels afdrukken in plaats
                      van de kaarten: het overzicht, dan een loopkaart voor
                      elk paar van elke richting
  --movement FILE     dat schema als schemabestand schrijven (zie onder) in
                      plaats van afdrukken
  --rounds N          rondes, van 1 tot die van het schema: evenveel als
                      tafels, één minder met een sprong, één meer voor een
                      hesitation-Mitchell
  --boards N          spellen per ronde, van %3 tot %4; standaard %10
  --even skip|relay   bij een even aantal tafels: de O/W-paren slaan na de
                      helft van de rondes een tafel over (skip, de
                      standaard), of tafel 1 en de laatste spelen dezelfde
                      spellen en een serie ligt op een wisseltafel tussen de
                      twee middelste tafels
  --missing ns|ew     het paar dat de halve tafel mist: het N/Z-paar van de
                      hoogste tafel (ns, de standaard), waar de O/W-paren om
                      de beurt aan de wachttafel zitten, of het hoogste
                      O/W-paar (ew), waarvan de tegenstanders aan de
                      wachttafel zitten waar het zou zijn; de spellen daar
                      worden niet gespeeld en gaan door
  --arrow-switch ROUNDS|auto
                      één winnaar: in deze rondes (6,7) spelen de N/Z-paren
                      de O/W-kaarten; auto kiest de rondes die alle paren het
                      gelijkmatigst vergelijken, bij gelijkspel latere rondes
  --hesitation        de hesitation-Mitchell voor een oneven aantal tafels,
                      een halve tafel inbegrepen: één winnaar, één ronde meer

Schemabestanden:
  movement FILE       een schemabestand lezen en de tafelkaarten afdrukken:
                      één voor elke tafel van elke lijn, met de rondes van de
                      tafel en waar de paren en spellen daarna heen gaan
  --guides            in plaats daarvan de stukken van de wedstrijdleider
                      afdrukken: een overzicht per lijn, dan een loopkaart
                      voor elk paar
  --title TEXT        wat boven de kaarten en loopkaarten staat: hoogstens %14
                      tekens in elk schrift dat een geïnstalleerd lettertype
                      kan afdrukken; zonder deze de naam van het bestand
                      zonder map of extensie
  --encoding utf-8|windows-1250|latin-1
                      de codering van het bestand; zonder deze UTF-8 waar het
                      bestand UTF-8 is, anders Windows-1250 waar de letters
                      daarop wijzen, anders Latin-1; de controle zegt welke
                      gebruikt is
  movement FILE --check
                      een schemabestand lezen en de bevindingen tonen: de
                      paren, tafels, rondes en spellen van elke lijn, de
                      paren die elkaar twee keer of nooit ontmoeten, hoe vaak
                      elk spel gespeeld wordt, spellen die samen gespeeld
                      worden of op de bijzettafel liggen, wachttafels, en op
                      hoeveel spellen elke twee paren vergeleken worden
  movement FILE --movement FILE
                      een schemabestand lezen en terugschrijven als dat van
                      Ostrana zelf; - schrijft het naar standaarduitvoer
  Een schemabestand is CSV met een kopregel. De kolommen, gevonden op naam in
  elke schrijfwijze en volgorde: round, table, ns_pair, ew_pair, first_board en
  last_board of boards (&quot;5-6;17-18&quot;), en section (tot 3 tekens, standaard A);
  andere worden niet gelezen. De namen die rekenprogramma&apos;s schrijven worden ook
  gelezen: RoundNumber, TableNumber, NSPair of PairNS, EWPair of PairEW,
  LowBoard(Number) en HighBoard(Number). Een paar 0 of een lege cel is geen
  paar. Bijvoorbeeld:
    round,table,ns_pair,ew_pair,first_board,last_board
    1,1,1,2,1,3
    1,2,3,4,4,6
  Een bestand dat geen schema is, wordt geweigerd met één regel op standaardfout
  per probleem, FILE:LINE: wat er mis is, en afsluitstatus 2.

Als de avond verandert (howell, mitchell en movement FILE):
  --absent PAIR@ROUNDS
                      het paar is er in die rondes niet: 7@1 (ronde 1), 7@6-
                      (ronde 6 tot de laatste), 7@1-2; in een lijn met twee
                      winnaars met de richting, 7NS of 3EW; in een schema met
                      meerdere lijnen met de lijn ervoor, B:7NS. De
                      tegenstanders zitten aan de wachttafel, de spellen aan
                      die tafel rusten en gaan door. Mag vaker gegeven worden
  --present PAIR@ROUNDS
                      het paar is er in die rondes: het neemt de plaats in
                      van het ontbrekende paar van de halve tafel, of de
                      plaats die het verliet. Mag vaker gegeven worden
  --tables LIST       alleen de tafelkaarten van deze tafels afdrukken: 3,5-7
                      (B:3 voor een tafel van lijn B)
  --pairs LIST        alleen de loopkaarten van deze paren afdrukken: 3,5-7,
                      of 7NS,2EW in een lijn met twee winnaars; met --guides
                      ook het overzicht
  --changed-from FILE alleen de tafelkaarten en loopkaarten afdrukken die
                      verschillen van die van schemabestand FILE (het schema
                      zoals eerst afgedrukt, zoals --movement het schreef),
                      met een nieuw overzicht
  Het gewijzigde schema wordt gecontroleerd en afgedrukt zoals elk ander, en
  --movement schrijft het, met een paar dat er niet is als 0. De kaarten van
  mitchell geven dan elke wissel, net als die van howell met --absent of
  --present.

De spelers op de loopkaarten:
  --names FILE        de spelersnamen van de paren, een CSV-bestand met de
                      kolommen pair (of PairNumber) en names (of Name, of
                      player1 en player2), section en line (NS of EW) waar
                      ze nodig zijn: op de loopkaarten onder het paarnummer,
                      en een lijst met startplaatsen, gesorteerd op naam
  --large-print       de loopkaarten en de startplaatsen in minstens 30%
                      grotere letters, één kaart per halve pagina

Uitvoer:
  --pdf FILE          de kaarten naar een PDF-bestand schrijven; het bestand
                      wordt pas vervangen als de hele taak geschreven is;
                      - schrijft de PDF naar standaarduitvoer (geen terminal)
  --printer NAME      afdrukken op deze printer (zie --list-printers)
                      Zonder een van beide de standaardprinter.
  --paper SIZE        %11 (hoofdletters of kleine letters);
                      zonder deze het standaardpapier van de printer
  --language CODE     de taal van de afgedrukte pagina&apos;s, een van
                      %15; zonder deze de
                      taal van het bureaublad waar Ostrana die heeft, anders
                      Engels

Overig:
  --list-printers     de printers tonen, de standaardprinter gemarkeerd
  --help              deze tekst tonen
  --version           de versie van het programma tonen

Afsluitstatus:
  0  afgedrukt
  1  de printer faalde, of de PDF of het schemabestand is niet geschreven
  2  foute invoer: er wordt niets afgedrukt en geen bestand gemaakt of gewijzigd

Lettertypen: de kaarten zijn gezet in %12 en %13. Waar die
ontbreken, installeer fonts-liberation2: de Liberation Sans en Liberation Serif
daarvan hebben dezelfde maten, zodat de kaarten hun opmaak houden.
</translation>
    </message>
    <message>
        <source>                      %1 tables: rounds %2 (%3 to %4), boards %5
</source>
        <extracomment>A line of --help under --rounds, kept at its indent: %1 the tables, %2 the rounds of the classic Howell, %3 to %4 the rounds it may play, %5 its boards a round</extracomment>
        <translation>                      %1 tafels: rondes %2 (%3 t/m %4), spellen %5
</translation>
    </message>
    <message>
        <source>                      %1 to %2 tables: every round of the complete Howell
                        (%3 for %1 tables to %4 for %2), boards %5
</source>
        <extracomment>Two lines of --help under --rounds, kept at their indent: %1 to %2 the tables, %3 and %4 their rounds, %5 the boards a round</extracomment>
        <translation>                      %1 t/m %2 tafels: elke ronde van de volledige Howell
                        (%3 voor %1 tafels tot %4 voor %2), spellen %5
</translation>
    </message>
</context>
<context>
    <name>Input</name>
    <message>
        <source>it is a pipe, a device or a socket, not a file</source>
        <extracomment>Why a file named on the command line or in the window cannot be read, after &quot;cannot read it: &quot;</extracomment>
        <translation>het is een pipe, een apparaat of een socket, geen bestand</translation>
    </message>
    <message>
        <source>%1: cannot read it: %2</source>
        <extracomment>%1 is the file as given (&quot;club.csv&quot;), %2 the system&apos;s words (&quot;Permission denied&quot;)</extracomment>
        <translation>%1: kan niet gelezen worden: %2</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>%1 Table</source>
        <extracomment>The title of a Howell&apos;s cards: %1 its tables (&quot;7&quot;, &quot;3½&quot;)</extracomment>
        <translation>%1 tafels</translation>
    </message>
    <message>
        <source>%1 Table Howell Movement</source>
        <extracomment>The name of a set of Howell cards: %1 its tables (&quot;7&quot;, &quot;3½&quot;)</extracomment>
        <translation>Howell-schema voor %1 tafels</translation>
    </message>
    <message>
        <source>%1 Table Mitchell Movement</source>
        <extracomment>The name of a set of Mitchell cards: %1 its tables</extracomment>
        <translation>Mitchell-schema voor %1 tafels</translation>
    </message>
    <message>
        <source>%1 Table Howell</source>
        <extracomment>A movement of the library: %1 its tables (&quot;12&quot;, &quot;7½&quot;)</extracomment>
        <translation>Howell, %1 tafels</translation>
    </message>
    <message>
        <source>%1 Table Mitchell</source>
        <extracomment>A movement of the library: %1 its tables (&quot;7&quot;, &quot;7½&quot;)</extracomment>
        <translation>Mitchell, %1 tafels</translation>
    </message>
    <message>
        <source>%1 Table Mitchell (skip)</source>
        <extracomment>A Mitchell of an even number of tables in which the E/W pairs skip a table once</extracomment>
        <translation>Mitchell, %1 tafels (sprong)</translation>
    </message>
    <message>
        <source>%1 Table Mitchell (relay)</source>
        <extracomment>A Mitchell of an even number of tables with a set of boards on a relay stand</extracomment>
        <translation>Mitchell, %1 tafels (wisseltafel)</translation>
    </message>
    <message>
        <source>%1 Table Hesitation Mitchell</source>
        <extracomment>A movement of the library: %1 its tables (&quot;7&quot;, &quot;6½&quot;)</extracomment>
        <translation>Hesitation-Mitchell, %1 tafels</translation>
    </message>
    <message>
        <source>The classic Howell schedule</source>
        <extracomment>The description of a library movement, its facts apart by semicolons</extracomment>
        <translation>Het klassieke Howell-schema</translation>
    </message>
    <message>
        <source>Complete Howell, %1 sets</source>
        <extracomment>A fact of a movement&apos;s description: %1 the sets of boards</extracomment>
        <translation>Volledige Howell, %1 series</translation>
    </message>
    <message>
        <source>every two pairs compared on %1 sets</source>
        <extracomment>A fact of a movement&apos;s description, after a semicolon</extracomment>
        <translation>elke twee paren vergeleken op %1 series</translation>
    </message>
    <message>
        <source>every two pairs compared on %1 to %2 sets</source>
        <extracomment>A fact of a movement&apos;s description, after a semicolon</extracomment>
        <translation>elke twee paren vergeleken op %1 tot %2 series</translation>
    </message>
    <message>
        <source>cyclic over Z15, directions from the Singer difference set</source>
        <extracomment>How a complete Howell is built, after a semicolon</extracomment>
        <translation>cyclisch over Z15, richtingen uit de Singer-differentieverzameling</translation>
    </message>
    <message>
        <source>cyclic, directions from the Paley difference set</source>
        <extracomment>How a complete Howell is built, after a semicolon</extracomment>
        <translation>cyclisch, richtingen uit de Paley-differentieverzameling</translation>
    </message>
    <message>
        <source>over the field GF(27), directions from its squares</source>
        <extracomment>How a complete Howell is built, after a semicolon</extracomment>
        <translation>over het lichaam GF(27), richtingen uit zijn kwadraten</translation>
    </message>
    <message>
        <source>over the field GF(25), directions from its squares</source>
        <extracomment>How a complete Howell is built, after a semicolon</extracomment>
        <translation>over het lichaam GF(25), richtingen uit zijn kwadraten</translation>
    </message>
    <message>
        <source>cyclic over Z21, directions from a set found by search</source>
        <extracomment>How a complete Howell is built, after a semicolon</extracomment>
        <translation>cyclisch over Z21, richtingen uit een door zoeken gevonden verzameling</translation>
    </message>
    <message>
        <source>cyclic, directions from the quadratic residues</source>
        <extracomment>How a complete Howell is built, after a semicolon</extracomment>
        <translation>cyclisch, richtingen uit de kwadratische resten</translation>
    </message>
    <message>
        <source>pair %1 absent, its opponent sits out</source>
        <extracomment>A fact of a half-table Howell&apos;s description, after a semicolon: %1 the pair missing</extracomment>
        <translation>paar %1 afwezig, zijn tegenstander zit aan de wachttafel</translation>
    </message>
    <message>
        <source>One winner: the moving pairs play N/S at table %1 for a round; arrow-switch in the last round</source>
        <extracomment>The description of a hesitation Mitchell: %1 its highest table</extracomment>
        <translation>Eén winnaar: de lopende paren spelen een ronde N/Z aan tafel %1; arrow-switch in de laatste ronde</translation>
    </message>
    <message>
        <source>no N/S pair 1, E/W pairs sit out there in turn</source>
        <extracomment>A fact of a movement&apos;s description, after a semicolon</extracomment>
        <translation>geen N/Z-paar 1, de O/W-paren zitten daar om de beurt aan de wachttafel</translation>
    </message>
    <message>
        <source>N/S pairs stay, E/W pairs move up a table, boards down one</source>
        <extracomment>The description of a Mitchell, its facts apart by semicolons</extracomment>
        <translation>N/Z-paren blijven zitten, O/W-paren gaan een tafel hoger, spellen een lager</translation>
    </message>
    <message>
        <source>E/W pairs skip a table after round %1</source>
        <extracomment>A fact of a movement&apos;s description, after a semicolon</extracomment>
        <translation>O/W-paren slaan na ronde %1 een tafel over</translation>
    </message>
    <message>
        <source>tables 1 and %1 share boards, one set on a relay stand</source>
        <extracomment>A fact of a movement&apos;s description, after a semicolon: %1 the highest table</extracomment>
        <translation>tafels 1 en %1 spelen dezelfde spellen, één serie op een wisseltafel</translation>
    </message>
    <message>
        <source>no N/S pair %1, its E/W pairs sit out</source>
        <extracomment>A fact of a half-table Mitchell&apos;s description, after a semicolon: %1 the pair missing</extracomment>
        <translation>geen N/Z-paar %1, zijn O/W-paren zitten aan de wachttafel</translation>
    </message>
    <message>
        <source>an arrow-switch makes one winner</source>
        <extracomment>The last fact of a Mitchell&apos;s description, after a semicolon</extracomment>
        <translation>een arrow-switch geeft één winnaar</translation>
    </message>
    <message>
        <source>A game has at most %1 sections, not %2</source>
        <translation>Een wedstrijd heeft hoogstens %1 lijnen, niet %2</translation>
    </message>
    <message>
        <source>%1 section names for %2 sections</source>
        <extracomment>A refusal: the names given do not match the sections</extracomment>
        <translation>%1 lijnnamen voor %2 lijnen</translation>
    </message>
    <message>
        <source>A hesitation Mitchell has an odd number of tables, not %1</source>
        <translation>Een hesitation-Mitchell heeft een oneven aantal tafels, niet %1</translation>
    </message>
    <message>
        <source>A hesitation Mitchell&apos;s half table lacks N/S pair 1, not an E/W pair</source>
        <translation>De halve tafel van een hesitation-Mitchell mist N/Z-paar 1, geen O/W-paar</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3 to %4</source>
        <extracomment>A refusal: %1 what is out of bounds (&quot;Mitchell tables&quot;, &quot;Rounds&quot;), %2 the value given, %3 and %4 the bounds</extracomment>
        <translation>%1 %2 ligt buiten %3 tot %4</translation>
    </message>
    <message>
        <source>Howell pairs</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;: the pairs of a Howell</extracomment>
        <translation>Howell-paren</translation>
    </message>
    <message>
        <source>Mitchell tables</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Mitchell-tafels</translation>
    </message>
    <message>
        <source>Hesitation Mitchell tables</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Hesitation-Mitchell-tafels</translation>
    </message>
    <message>
        <source>Tables of a half-table Mitchell</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Tafels van een Mitchell met halve tafel</translation>
    </message>
    <message>
        <source>Rounds</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Rondes</translation>
    </message>
    <message>
        <source>Rounds to play</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Te spelen rondes</translation>
    </message>
    <message>
        <source>Boards per round</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Spellen per ronde</translation>
    </message>
    <message>
        <source>Arrow-switch round</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Arrow-switch-ronde</translation>
    </message>
    <message>
        <source>Round</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;: a round of a section</extracomment>
        <translation>Ronde</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;: a table of a section</extracomment>
        <translation>Tafel</translation>
    </message>
    <message>
        <source>Section</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;: a section&apos;s place in a game, from 0</extracomment>
        <translation>Lijn</translation>
    </message>
    <message>
        <source>Side</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;: a side of a card, 0 to 3</extracomment>
        <translation>Zijde</translation>
    </message>
    <message>
        <source>Round %1, table %2 is missing from the section&apos;s plays</source>
        <translation>Ronde %1, tafel %2 ontbreekt in de spellen van de lijn</translation>
    </message>
    <message>
        <source>N/S</source>
        <extracomment>The North-South line or seat, short, as on the cards and in the findings</extracomment>
        <translation>N/Z</translation>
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
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB, the most a movement file can be</source>
        <translation>het bestand is groter dan 1 MiB, het meeste dat een schemabestand mag zijn</translation>
    </message>
    <message>
        <source>a quoted cell starts on this line and is never closed</source>
        <translation>een cel tussen aanhalingstekens begint op deze regel en wordt nooit gesloten</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>het bestand is leeg</translation>
    </message>
    <message>
        <source>the file has a header but no rows</source>
        <translation>het bestand heeft een kopregel maar geen rijen</translation>
    </message>
    <message>
        <source>the header names the %1 column twice: %2 and %3</source>
        <extracomment>%1 the column&apos;s name as the program writes it (&quot;round&quot;), %2 and %3 the names in the file, quoted</extracomment>
        <translation>de kopregel noemt de kolom %1 twee keer: %2 en %3</translation>
    </message>
    <message>
        <source>the header has no %1 column</source>
        <extracomment>%1 the column&apos;s name as the program writes it (&quot;ns_pair&quot;)</extracomment>
        <translation>de kopregel heeft geen kolom %1</translation>
    </message>
    <message>
        <source>the header has a first_board column but no last_board column</source>
        <extracomment>first_board and last_board are column names, written as they are</extracomment>
        <translation>de kopregel heeft een kolom first_board maar geen kolom last_board</translation>
    </message>
    <message>
        <source>the header has a last_board column but no first_board column</source>
        <extracomment>first_board and last_board are column names, written as they are</extracomment>
        <translation>de kopregel heeft een kolom last_board maar geen kolom first_board</translation>
    </message>
    <message>
        <source>the header has no boards column, nor first_board and last_board columns</source>
        <extracomment>boards, first_board and last_board are column names, written as they are</extracomment>
        <translation>de kopregel heeft geen kolom boards, en ook geen kolommen first_board en last_board</translation>
    </message>
    <message>
        <source>the most rounds a section can have</source>
        <extracomment>After &quot;round 61 is past 60, &quot;</extracomment>
        <translation>het meeste aantal rondes van een lijn</translation>
    </message>
    <message>
        <source>the most tables a section can have</source>
        <extracomment>After &quot;table 61 is past 60, &quot;</extracomment>
        <translation>het meeste aantal tafels van een lijn</translation>
    </message>
    <message>
        <source>the highest pair number</source>
        <extracomment>After &quot;ns_pair 1000 is past 999, &quot;</extracomment>
        <translation>het hoogste paarnummer</translation>
    </message>
    <message>
        <source>the highest board number</source>
        <extracomment>After &quot;board 1000 is past 999, &quot;</extracomment>
        <translation>het hoogste spelnummer</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1 the column&apos;s name as the file writes it (&quot;round&quot;)</extracomment>
        <translation>%1 is leeg</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the cell quoted</extracomment>
        <translation>%1 %2 is geen geheel getal</translation>
    </message>
    <message>
        <source>%1 %2 is below 1</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the number</extracomment>
        <translation>%1 %2 is kleiner dan 1</translation>
    </message>
    <message>
        <source>%1 %2 is below 1 (0 or an empty cell is no pair)</source>
        <extracomment>%1 the column&apos;s name as the file writes it (&quot;ns_pair&quot;), %2 the number</extracomment>
        <translation>%1 %2 is kleiner dan 1 (0 of een lege cel is geen paar)</translation>
    </message>
    <message>
        <source>%1 %2 is past %3, %4</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the number, %3 the bound, %4 what the bound is (&quot;the highest pair number&quot;)</extracomment>
        <translation>%1 %2 is hoger dan %3, %4</translation>
    </message>
    <message>
        <source>%1 %2 has more than %3 characters</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the cell quoted, %3 the most</extracomment>
        <translation>%1 %2 heeft meer dan %3 tekens</translation>
    </message>
    <message>
        <source>%1 %2 has a character that cannot be printed: %3</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the cell quoted, %3 the character quoted</extracomment>
        <translation>%1 %2 heeft een teken dat niet afgedrukt kan worden: %3</translation>
    </message>
    <message>
        <source>%1 %2 is blank: leave the cell empty for section A</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the cell quoted</extracomment>
        <translation>%1 %2 bevat alleen spaties: laat de cel leeg voor lijn A</translation>
    </message>
    <message>
        <source>%1 %2 is not 0 or 1</source>
        <extracomment>%1 the column&apos;s name as the file writes it (&quot;switch&quot;), %2 the cell quoted</extracomment>
        <translation>%1 %2 is niet 0 of 1</translation>
    </message>
    <message>
        <source>%1 %2 is not 1 or 2</source>
        <extracomment>%1 the column&apos;s name as the file writes it (&quot;winners&quot;), %2 the cell quoted</extracomment>
        <translation>%1 %2 is niet 1 of 2</translation>
    </message>
    <message>
        <source>%1 %2 is above %3 %4</source>
        <extracomment>%1 and %3 the columns&apos; names as the file writes them (&quot;first_board&quot;, &quot;last_board&quot;), %2 and %4 their numbers</extracomment>
        <translation>%1 %2 is hoger dan %3 %4</translation>
    </message>
    <message>
        <source>%1 %2 is not a list of boards such as 5-6;17-18</source>
        <extracomment>%1 the column&apos;s name as the file writes it (&quot;boards&quot;), %2 the cell quoted</extracomment>
        <translation>%1 %2 is geen lijst van spellen zoals 5-6;17-18</translation>
    </message>
    <message>
        <source>board</source>
        <extracomment>In &quot;board 1000 is past 999, the highest board number&quot;: a board of a boards cell</extracomment>
        <translation>spel</translation>
    </message>
    <message>
        <source>first board %1 is above last board %2 in %3 %4</source>
        <extracomment>%3 the column&apos;s name as the file writes it (&quot;boards&quot;), %4 the cell quoted</extracomment>
        <translation>eerste spel %1 is hoger dan laatste spel %2 in %3 %4</translation>
    </message>
    <message>
        <source>board %1 is listed twice in %2 %3</source>
        <extracomment>%2 the column&apos;s name as the file writes it (&quot;boards&quot;), %3 the cell quoted</extracomment>
        <translation>spel %1 staat twee keer in %2 %3</translation>
    </message>
    <message>
        <source>pair %1</source>
        <extracomment>At the start of a problem: %1 a pair (&quot;5&quot;, &quot;5 N/S&quot;)</extracomment>
        <translation>paar %1</translation>
    </message>
    <message>
        <source>section %1, %2</source>
        <extracomment>A problem of one section of the file: %1 the section&apos;s name, %2 the problem (&quot;round 3, table 2 is given twice (also on line 5)&quot;)</extracomment>
        <translation>lijn %1, %2</translation>
    </message>
    <message>
        <source>table %1 has no pairs and no boards in any row</source>
        <translation>tafel %1 heeft in geen enkele rij paren of spellen</translation>
    </message>
    <message>
        <source>round %1 has no pairs and no boards in any row</source>
        <translation>ronde %1 heeft in geen enkele rij paren of spellen</translation>
    </message>
    <message>
        <source>%1 is %2 here but %3 on line %4: a section has one winner or two</source>
        <extracomment>%1 the column&apos;s name as the file writes it (&quot;winners&quot;), %2 and %3 its numbers, %4 a line of the file</extracomment>
        <translation>%1 is hier %2 maar %3 op regel %4: een lijn heeft één winnaar of twee</translation>
    </message>
    <message>
        <source>round %1, table %2 is given twice (also on line %3)</source>
        <translation>ronde %1, tafel %2 staat er twee keer (ook op regel %3)</translation>
    </message>
    <message>
        <source>%1 plays against itself</source>
        <extracomment>%1 &quot;pair 5&quot;, &quot;pair 5 N/S&quot;</extracomment>
        <translation>%1 speelt tegen zichzelf</translation>
    </message>
    <message>
        <source>%1 is at two tables in round %2: tables %3 and %4 (also on line %5)</source>
        <extracomment>%1 &quot;pair 5&quot;, &quot;pair 5 N/S&quot;, %5 a line of the file</extracomment>
        <translation>%1 zit in ronde %2 aan twee tafels: tafels %3 en %4 (ook op regel %5)</translation>
    </message>
    <message>
        <source>pairs %1 and %2 meet with no boards</source>
        <extracomment>%1 and %2 pairs (&quot;5&quot;, &quot;5 N/S&quot;)</extracomment>
        <translation>paren %1 en %2 treffen elkaar zonder spellen</translation>
    </message>
    <message>
        <source>%1 plays board %2 again (it plays it in round %3)</source>
        <extracomment>%1 &quot;pair 5&quot;, &quot;pair 5 N/S&quot;</extracomment>
        <translation>%1 speelt spel %2 opnieuw (het speelt het in ronde %3)</translation>
    </message>
    <message>
        <source>section %1 is one more than %2, the most sections a file can hold</source>
        <extracomment>%1 the section&apos;s name quoted, %2 the most (26)</extracomment>
        <translation>lijn %1 is er een meer dan %2, het meeste aantal lijnen dat een bestand kan bevatten</translation>
    </message>
    <message>
        <source>%1 %2 has a letter with no capital of its own: %3</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the cell quoted, %3 the letter quoted</extracomment>
        <translation>%1 %2 heeft een letter zonder eigen hoofdletter: %3</translation>
    </message>
    <message>
        <source>the file is not %1: this line holds the byte %2</source>
        <extracomment>A refusal of a movement file read in the encoding the user chose: %1 the encoding (&quot;UTF-8&quot;, &quot;Windows-1250&quot;, &quot;Latin-1&quot;), %2 the byte in hexadecimal (&quot;0xE9&quot;)</extracomment>
        <translation>het bestand is geen %1: deze regel bevat de byte %2</translation>
    </message>
    <message>
        <source>Read as %1, guessed.</source>
        <extracomment>The check&apos;s first line: how the file&apos;s bytes were read, %1 the encoding (&quot;Windows-1250&quot;)</extracomment>
        <translation>Gelezen als %1 (vermoed).</translation>
    </message>
    <message>
        <source>Read as %1, as chosen.</source>
        <extracomment>The same, for an encoding the user chose with --encoding</extracomment>
        <translation>Gelezen als %1 (zoals gekozen).</translation>
    </message>
    <message>
        <source>no installed font can print %1</source>
        <extracomment>A title, a name or section letters hold a character that no font draws: %1 is its code (&quot;U+0E01&quot;)</extracomment>
        <translation>geen geïnstalleerd lettertype kan %1 afdrukken</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Er is geen standaardprinter gekozen</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Er wordt al afgedrukt</translation>
    </message>
    <message>
        <source>Printer is not currently printing</source>
        <translation>De printer drukt nu niet af</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>the window</source>
        <translation>het venster</translation>
    </message>
    <message>
        <source>desktop part</source>
        <translation>vensterdeel</translation>
    </message>
    <message>
        <source>the printers</source>
        <translation>de printers</translation>
    </message>
    <message>
        <source>printers part</source>
        <translation>printerdeel</translation>
    </message>
    <message>
        <source>%1 cannot be reached: %2; reinstall ostrana.</source>
        <extracomment>%1 what is missing (&quot;the printers&quot;), %2 why, naming the file</extracomment>
        <translation>%1: niet bereikbaar: %2; installeer Ostrana opnieuw.</translation>
    </message>
    <message>
        <source>%1 is not the program&apos;s %2</source>
        <extracomment>%1 the file, %2 the part (&quot;printers part&quot;)</extracomment>
        <translation>%1 is niet het %2 van het programma</translation>
    </message>
    <message>
        <source>%1 belongs to Ostrana %2, not to this Ostrana %3</source>
        <extracomment>%1 the file, %2 its version, %3 the program&apos;s</extracomment>
        <translation>%1 hoort bij Ostrana %2, niet bij deze Ostrana %3</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>%1 written to %2</source>
        <translation>%1 geschreven naar %2</translation>
    </message>
    <message>
        <source>%1 sent to %2</source>
        <translation>%1 verzonden naar %2</translation>
    </message>
    <message>
        <source>%1 printed on %2</source>
        <translation>%1 afgedrukt op %2</translation>
    </message>
    <message numerus="yes">
        <source>%n cards written to %1</source>
        <extracomment>%1 is the file&apos;s name, or the printer&apos;s</extracomment>
        <translation>
            <numerusform>%n kaart geschreven naar %1</numerusform>
            <numerusform>%n kaarten geschreven naar %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards sent to %1</source>
        <translation>
            <numerusform>%n kaart verzonden naar %1</numerusform>
            <numerusform>%n kaarten verzonden naar %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards printed on %1</source>
        <translation>
            <numerusform>%n kaart afgedrukt op %1</numerusform>
            <numerusform>%n kaarten afgedrukt op %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cards for tables %1</source>
        <extracomment>%1 lists the tables: &quot;4 and 9&quot;</extracomment>
        <translation>
            <numerusform>kaart voor tafel %1</numerusform>
            <numerusform>kaarten voor tafels %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>guide cards for pairs %1</source>
        <extracomment>%1 lists the pairs: &quot;7NS and 2EW&quot;</extracomment>
        <translation>
            <numerusform>loopkaart voor paar %1</numerusform>
            <numerusform>loopkaarten voor paren %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (none for tables %2, where nobody sits)</source>
        <extracomment>%1 says what printed where, %2 lists the tables that have no card (&quot;9&quot;, &quot;B:9&quot;)</extracomment>
        <translation>
            <numerusform>%1 (geen voor tafel %2, waar niemand zit)</numerusform>
            <numerusform>%1 (geen voor tafels %2, waar niemand zit)</numerusform>
        </translation>
    </message>
    <message>
        <source>Master sheet</source>
        <translation>Overzicht</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>Loopkaarten</translation>
    </message>
    <message>
        <source>%1 (the queue is paused)</source>
        <translation>%1 (de wachtrij is gepauzeerd)</translation>
    </message>
    <message>
        <source>%1 (the queue is paused: %2)</source>
        <translation>%1 (de wachtrij is gepauzeerd: %2)</translation>
    </message>
    <message>
        <source>Preview cancelled</source>
        <translation>Voorbeeld geannuleerd</translation>
    </message>
    <message>
        <source>Printing cancelled: nothing was printed</source>
        <translation>Afdrukken geannuleerd: er is niets afgedrukt</translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <translation>
            <numerusform>%n kaart</numerusform>
            <numerusform>%n kaarten</numerusform>
        </translation>
    </message>
    <message>
        <source>The job was stopped</source>
        <translation>De taak is gestopt</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>the master sheet does not fit the page, even in %2-point type: %1</source>
        <extracomment>A refusal, one clause after &quot;ostrana: &quot;: %2 the smallest size of type in points, %1 what does not fit (&quot;its proof does not fit&quot;)</extracomment>
        <translation>het overzicht past niet op de pagina, zelfs niet in %2-punts letters: %1</translation>
    </message>
    <message>
        <source>the master sheet of %3 does not fit the page, even in %2-point type: %1</source>
        <extracomment>The same in a game of sections: %3 is &quot;Section B&quot;</extracomment>
        <translation>het overzicht van %3 past niet op de pagina, zelfs niet in %2-punts letters: %1</translation>
    </message>
    <message>
        <source>table %1&apos;s column is wider than the page</source>
        <extracomment>After &quot;the master sheet does not fit the page, even in 6-point type: &quot;; %1 the table</extracomment>
        <translation>de kolom van tafel %1 is breder dan de pagina</translation>
    </message>
    <message>
        <source>table %1&apos;s column and the stand are wider than the page</source>
        <translation>de kolom van tafel %1 en de bijzettafel zijn breder dan de pagina</translation>
    </message>
    <message>
        <source>a line of its proof is wider than the page</source>
        <translation>een regel van de controle is breder dan de pagina</translation>
    </message>
    <message>
        <source>its proof does not fit</source>
        <translation>de controle past er niet op</translation>
    </message>
</context>
<context>
    <name>Starting</name>
    <message>
        <source>the header has no pair column (pair or PairNumber)</source>
        <extracomment>A names file&apos;s refusal: its header lacks the column of pair numbers</extracomment>
        <translation>de kopregel heeft geen kolom voor het paar (pair of PairNumber)</translation>
    </message>
    <message>
        <source>the header has no names column (names, Name, or player1 and player2)</source>
        <translation>de kopregel heeft geen kolom voor de namen (names, Name, of player1 en player2)</translation>
    </message>
    <message>
        <source>the file has a header but no rows</source>
        <translation>het bestand heeft een kopregel maar geen rijen</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>het bestand is leeg</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB, the most a names file can be</source>
        <translation>het bestand is groter dan 1 MiB, het meeste dat een namenbestand mag zijn</translation>
    </message>
    <message>
        <source>a quoted cell starts on this line and is never closed</source>
        <translation>een cel tussen aanhalingstekens begint op deze regel en wordt nooit gesloten</translation>
    </message>
    <message>
        <source>the pair %1 is not a pair number</source>
        <extracomment>%1 is the cell as the file has it, in quotes</extracomment>
        <translation>het paar %1 is geen paarnummer</translation>
    </message>
    <message>
        <source>section %1 is not in the movement</source>
        <extracomment>%1 is the cell as the file has it, in quotes</extracomment>
        <translation>lijn %1 staat niet in het schema</translation>
    </message>
    <message>
        <source>pair %1 needs its section: the movement has sections %2</source>
        <extracomment>%1 is a pair number; %2 lists the movement&apos;s sections: &quot;A and B&quot;</extracomment>
        <translation>bij paar %1 ontbreekt de lijn: het schema heeft lijnen %2</translation>
    </message>
    <message>
        <source>the line %1 is not NS or EW</source>
        <extracomment>%1 is the cell as the file has it, in quotes</extracomment>
        <translation>de richting %1 is niet NS of EW</translation>
    </message>
    <message>
        <source>pair %1 needs its line (NS or EW): %2 has two winners</source>
        <extracomment>%1 is a pair number; %2 names its section: &quot;Section A&quot;</extracomment>
        <translation>bij paar %1 ontbreekt de richting (NS of EW): %2 heeft twee winnaars</translation>
    </message>
    <message>
        <source>pair %1 is not in the movement</source>
        <extracomment>%1 is the pair: &quot;9&quot;, or &quot;9 N/S&quot; in a two-winner section</extracomment>
        <translation>paar %1 staat niet in het schema</translation>
    </message>
    <message>
        <source>pair %1 has no names</source>
        <translation>paar %1 heeft geen namen</translation>
    </message>
    <message>
        <source>pair %1 is named twice (also on line %2)</source>
        <extracomment>%2 is the line of the file where the pair was named first</extracomment>
        <translation>paar %1 wordt twee keer genoemd (ook op regel %2)</translation>
    </message>
    <message>
        <source>Starting places</source>
        <extracomment>The heading of the sheet posted at the door: where each pair starts</extracomment>
        <translation>Startplaatsen</translation>
    </message>
    <message>
        <source>%1, pair %2: Table %3, %4</source>
        <extracomment>A line of the sheet: %1 the players&apos; names, %2 the pair, %3 the table, %4 N/S or E/W</extracomment>
        <translation>%1, paar %2: Tafel %3, %4</translation>
    </message>
    <message>
        <source>%1, pair %2: Table %3, %4, from round %5</source>
        <extracomment>The same for a pair that sits out first; %5 is the first round it plays</extracomment>
        <translation>%1, paar %2: Tafel %3, %4, vanaf ronde %5</translation>
    </message>
    <message>
        <source>%1, pair %2: %3, Table %4, %5</source>
        <extracomment>%3 names the section: &quot;Section B&quot;</extracomment>
        <translation>%1, paar %2: %3, Tafel %4, %5</translation>
    </message>
    <message>
        <source>%1, pair %2: %3, Table %4, %5, from round %6</source>
        <translation>%1, paar %2: %3, Tafel %4, %5, vanaf ronde %6</translation>
    </message>
    <message>
        <source>the starting places sheet does not fit the page, even in %1-point type: a word of it is wider than the page</source>
        <extracomment>A refusal, one clause after &quot;ostrana: &quot;: %1 the smallest size of type in points</extracomment>
        <translation>de startplaatsen passen niet op de pagina, zelfs niet in %1-punts letters: een woord is breder dan de pagina</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>is empty</source>
        <extracomment>What is wrong with a title, after &quot;--title &apos;&apos; &quot;</extracomment>
        <translation>is leeg</translation>
    </message>
    <message>
        <source>has %1 characters: at most %2</source>
        <extracomment>What is wrong with a title or section letters, after the option and its value (&quot;--title TEXT &quot;): %1 the characters given, %2 the most there may be</extracomment>
        <translation>heeft %1 tekens: hoogstens %2</translation>
    </message>
    <message>
        <source>has a character the cards cannot print (%1)</source>
        <extracomment>After the option and its value (&quot;--title TEXT &quot;): %1 is the character</extracomment>
        <translation>heeft een teken dat de kaarten niet kunnen afdrukken (%1)</translation>
    </message>
    <message>
        <source>has a letter with no capital of its own (%1): section letters are printed as capitals</source>
        <extracomment>After &quot;--section TEXT &quot;: %1 is the letter</extracomment>
        <translation>heeft een letter zonder eigen hoofdletter (%1): lijnletters worden als hoofdletters afgedrukt</translation>
    </message>
    <message>
        <source>is blank: give the section letters, or &apos;&apos; for none</source>
        <extracomment>After &quot;--section TEXT &quot;</extracomment>
        <translation>bevat alleen spaties: geef de lijnletters, of &apos;&apos; voor geen</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>%1 Table</source>
        <extracomment>On a Howell card, over &quot;Howell Movement&quot;: %1 the tables, &quot;7&quot; or &quot;4½&quot;</extracomment>
        <translation>%1 tafels</translation>
    </message>
    <message>
        <source>Howell Movement</source>
        <translation>Howell-schema</translation>
    </message>
    <message>
        <source>%1 Table Howell Movement</source>
        <extracomment>The title of the cards and guides: %1 the tables, &quot;7&quot;, &quot;4½&quot;, or for sections &quot;7, 8 and 9&quot;</extracomment>
        <translation>Howell-schema voor %1 tafels</translation>
    </message>
    <message>
        <source>%1 Table Mitchell Movement</source>
        <translation>Mitchell-schema voor %1 tafels</translation>
    </message>
    <message>
        <source>%1 Table One-Winner Mitchell Movement</source>
        <translation>Mitchell met één winnaar voor %1 tafels</translation>
    </message>
    <message>
        <source>%1 Table Hesitation Mitchell Movement</source>
        <translation>Hesitation-Mitchell voor %1 tafels</translation>
    </message>
    <message numerus="yes">
        <source>Howell Movement in %n Sections</source>
        <extracomment>The title of a game of more than three sections: %n is the number of sections</extracomment>
        <translation>
            <numerusform>Howell-schema in %n lijn</numerusform>
            <numerusform>Howell-schema in %n lijnen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Mitchell Movement in %n Sections</source>
        <translation>
            <numerusform>Mitchell-schema in %n lijn</numerusform>
            <numerusform>Mitchell-schema in %n lijnen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>One-Winner Mitchell Movement in %n Sections</source>
        <translation>
            <numerusform>Mitchell met één winnaar in %n lijn</numerusform>
            <numerusform>Mitchell met één winnaar in %n lijnen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hesitation Mitchell Movement in %n Sections</source>
        <translation>
            <numerusform>Hesitation-Mitchell in %n lijn</numerusform>
            <numerusform>Hesitation-Mitchell in %n lijnen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>and</source>
        <extracomment>Before the last item of a list: &quot;1, 2 and 8&quot;</extracomment>
        <translation>en</translation>
    </message>
    <message>
        <source>once</source>
        <extracomment>A pair meets another, or plays a board, once</extracomment>
        <translation>eenmaal</translation>
    </message>
    <message>
        <source>twice</source>
        <translation>tweemaal</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n keer</numerusform>
            <numerusform>%n keer</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ostrana::Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
</context>
<context>
    <name>ostrana::EveningChoice</name>
    <message>
        <source>every table</source>
        <translation>elke tafel</translation>
    </message>
    <message>
        <source>every pair</source>
        <translation>elk paar</translation>
    </message>
    <message>
        <source>Pairs missing in some rounds: 7@1 comes late, 7@6- leaves after round 5, 7NS@2 names its line</source>
        <translation>Paren die in sommige rondes ontbreken: 7@1 komt later, 7@6- vertrekt na ronde 5, 7NS@2 noemt de richting</translation>
    </message>
    <message>
        <source>Pairs that take a sit-out place in some rounds: 7@2- from round 2 on</source>
        <translation>Paren die in sommige rondes een plaats aan de wachttafel innemen: 7@2- vanaf ronde 2</translation>
    </message>
    <message>
        <source>The table cards Print Set prints: 3,5-7</source>
        <translation>De tafelkaarten die Serie afdrukken afdrukt: 3,5-7</translation>
    </message>
    <message>
        <source>The guide cards Print Guides prints: 7NS,2EW</source>
        <translation>De loopkaarten die Loopkaarten afdrukken afdrukt: 7NS,2EW</translation>
    </message>
    <message>
        <source>A&amp;bsent</source>
        <translation>A&amp;fwezig</translation>
    </message>
    <message>
        <source>&amp;Present</source>
        <translation>A&amp;anwezig</translation>
    </message>
    <message>
        <source>Ca&amp;rds for Tables</source>
        <translation>Kaa&amp;rten voor tafels</translation>
    </message>
    <message>
        <source>&amp;Guides for Pairs</source>
        <translation>Loop&amp;kaarten voor paren</translation>
    </message>
    <message>
        <source>absent %1</source>
        <extracomment>A refusal of the Absent field: %1 the refusal (&quot;7@9: round 9 is not in the movement&quot;)</extracomment>
        <translation>afwezig %1</translation>
    </message>
    <message>
        <source>present %1</source>
        <extracomment>A refusal of the Present field: %1 the refusal</extracomment>
        <translation>aanwezig %1</translation>
    </message>
    <message>
        <source>cards for tables &quot;%2&quot;: %1</source>
        <extracomment>A refusal of the Cards for Tables field: %2 the list typed, %1 the refusal</extracomment>
        <translation>kaarten voor tafels &quot;%2&quot;: %1</translation>
    </message>
    <message>
        <source>guides for pairs &quot;%2&quot;: %1</source>
        <extracomment>A refusal of the Guides for Pairs field: %2 the list typed, %1 the refusal</extracomment>
        <translation>loopkaarten voor paren &quot;%2&quot;: %1</translation>
    </message>
    <message>
        <source>No card differs from the movement printed at %1: nothing printed</source>
        <extracomment>%1 is the time the movement was printed (&quot;20:15&quot;)</extracomment>
        <translation>Geen kaart verschilt van het schema dat om %1 is afgedrukt: niets afgedrukt</translation>
    </message>
</context>
<context>
    <name>ostrana::LibraryChoice</name>
    <message>
        <source>one</source>
        <translation>één</translation>
    </message>
    <message>
        <source>A, B...</source>
        <translation>A, B...</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Sprong</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Wisseltafel</translation>
    </message>
    <message>
        <source>last round</source>
        <translation>laatste ronde</translation>
    </message>
    <message>
        <source>&amp;Family</source>
        <translation>&amp;Soort</translation>
    </message>
    <message>
        <source>&amp;Tables</source>
        <translation>&amp;Tafels</translation>
    </message>
    <message>
        <source>&amp;Sections</source>
        <translation>&amp;Lijnen</translation>
    </message>
    <message>
        <source>&amp;Letters</source>
        <translation>L&amp;etters</translation>
    </message>
    <message>
        <source>&amp;Even Tables</source>
        <translation>&amp;Even aantal tafels</translation>
    </message>
    <message>
        <source>&amp;Missing Pair</source>
        <translation>&amp;Ontbrekend paar</translation>
    </message>
    <message>
        <source>&amp;Arrow-Switch</source>
        <translation>Arro&amp;w-switch</translation>
    </message>
    <message>
        <source>The arrow-switch rounds are round numbers such as 7,8, or auto: %1 is not a round</source>
        <extracomment>%1 is the item typed, in quotes</extracomment>
        <translation>De arrow-switch-rondes zijn rondenummers zoals 7,8, of auto: %1 is geen ronde</translation>
    </message>
    <message>
        <source>The sections are table counts such as 7,8: %1 is not one</source>
        <extracomment>%1 is the item typed, in quotes</extracomment>
        <translation>De lijnen zijn aantallen tafels zoals 7,8: %1 is er geen</translation>
    </message>
    <message>
        <source>A game has at most %1 sections, not %2</source>
        <translation>Een wedstrijd heeft hoogstens %1 lijnen, niet %2</translation>
    </message>
    <message numerus="yes">
        <source>There is no %1 of %2 tables: the library has %3 to %4 tables, an odd number or a half table below one</source>
        <extracomment>%1 the movement&apos;s family (&quot;Mitchell&quot;), %2 the tables asked for (&quot;1&quot;, &quot;2½&quot;), counted by %n, %3 to %4 the tables the library has</extracomment>
        <translation>
            <numerusform>Er is geen %1 van %2 tafel: de bibliotheek heeft %3 t/m %4 tafels, een oneven aantal of een halve tafel minder</numerusform>
            <numerusform>Er is geen %1 van %2 tafels: de bibliotheek heeft %3 t/m %4 tafels, een oneven aantal of een halve tafel minder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There is no %1 of %2 tables: the library has %3 to %4 tables</source>
        <translation>
            <numerusform>Er is geen %1 van %2 tafel: de bibliotheek heeft %3 t/m %4 tafels</numerusform>
            <numerusform>Er is geen %1 van %2 tafels: de bibliotheek heeft %3 t/m %4 tafels</numerusform>
        </translation>
    </message>
    <message>
        <source>A section&apos;s letters are at most %1 characters: %2 is longer</source>
        <extracomment>%1 the most characters, %2 the letters typed, in quotes</extracomment>
        <translation>De letters van een lijn zijn hoogstens %1 tekens: %2 is langer</translation>
    </message>
    <message>
        <source>Give the letters of each of the %1 sections, or none: %2 gives %3</source>
        <extracomment>%1 the sections, %2 the letters typed, in quotes, %3 how many they are</extracomment>
        <translation>Geef de letters van elk van de %1 lijnen, of geen: %2 geeft er %3</translation>
    </message>
    <message>
        <source>of section %1</source>
        <extracomment>After a movement&apos;s name in a refusal (&quot;There is no round 9 to switch: the 7 Table Mitchell Movement of section 2 has 7 rounds&quot;): %1 the section&apos;s place in the game</extracomment>
        <translation>van lijn %1</translation>
    </message>
    <message numerus="yes">
        <source>There is no round %1 to switch: the %2%3 has %n rounds</source>
        <extracomment>%1 the round typed, %2 the movement&apos;s name, %3 nothing or &quot; of section 2&quot;, %n the movement&apos;s rounds</extracomment>
        <translation>
            <numerusform>Er is geen ronde %1 voor de arrow-switch: %2%3 heeft %n ronde</numerusform>
            <numerusform>Er is geen ronde %1 voor de arrow-switch: %2%3 heeft %n rondes</numerusform>
        </translation>
    </message>
    <message>
        <source>N/S</source>
        <translation>N/Z</translation>
    </message>
    <message>
        <source>E/W</source>
        <translation>O/W</translation>
    </message>
    <message>
        <source>The sections&apos; tables are given under Sections</source>
        <translation>De tafels van de lijnen staan onder Lijnen</translation>
    </message>
    <message>
        <source>Only a Mitchell of an even number of tables has a skip or a relay</source>
        <translation>Alleen een Mitchell met een even aantal tafels heeft een sprong of een wisseltafel</translation>
    </message>
    <message>
        <source>A hesitation Mitchell&apos;s half table lacks N/S pair 1</source>
        <translation>De halve tafel van een hesitation-Mitchell mist N/Z-paar 1</translation>
    </message>
    <message>
        <source>Only a half-table Mitchell lacks a pair</source>
        <translation>Alleen bij een Mitchell met halve tafel ontbreekt een paar</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>The rounds in which N/S play the E/W hands: 7,8, or auto</source>
        <translation>De rondes waarin N/Z de O/W-kaarten speelt: 7,8, of auto</translation>
    </message>
    <message>
        <source>A Howell has one winner already</source>
        <translation>Een Howell heeft al één winnaar</translation>
    </message>
</context>
<context>
    <name>ostrana::MainWindow</name>
    <message>
        <source>Printer Setup</source>
        <translation>Printer instellen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Settings are not kept: neither HOME nor XDG_CONFIG_HOME names a folder for them</source>
        <translation>Instellingen worden niet bewaard: HOME noch XDG_CONFIG_HOME noemt er een map voor</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a folder, a pipe or a device): choose another name for the PDF file</source>
        <extracomment>%1 is the file name typed in the print dialog</extracomment>
        <translation>%1 is geen gewoon bestand (maar een map, een pipe of een apparaat): kies een andere naam voor het PDF-bestand</translation>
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
        <translation>Schema</translation>
    </message>
    <message>
        <source>Set Up Printer</source>
        <translation>Printer instellen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Preview Guides</source>
        <translation>Voorbeeld loopkaarten</translation>
    </message>
    <message>
        <source>Card Language</source>
        <translation>Kaarttaal</translation>
    </message>
    <message>
        <source>The language the cards, the guides and the master sheet are printed in</source>
        <translation>De taal waarin de tafelkaarten, de loopkaarten en het overzicht worden afgedrukt</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Howell Movement</source>
        <translation>Howell-schema</translation>
    </message>
    <message>
        <source>Number of Tables</source>
        <translation>Aantal tafels</translation>
    </message>
    <message>
        <source>Number of Rounds</source>
        <translation>Aantal rondes</translation>
    </message>
    <message>
        <source>Boards Per Table</source>
        <translation>Spellen per tafel</translation>
    </message>
    <message>
        <source>%1 Boards  %2 Table Cards</source>
        <extracomment>Under the Howell&apos;s numbers: the boards played and the cards printed</extracomment>
        <translation>%1 spellen  %2 tafelkaarten</translation>
    </message>
    <message>
        <source>Print Set</source>
        <translation>Serie afdrukken</translation>
    </message>
    <message>
        <source>Print Guides</source>
        <translation>Loopkaarten afdrukken</translation>
    </message>
    <message>
        <source>Mitchell Movement</source>
        <translation>Mitchell-schema</translation>
    </message>
    <message>
        <source>Print 1 Card</source>
        <translation>1 kaart afdrukken</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Lijn</translation>
    </message>
    <message numerus="yes">
        <source>%n Cards</source>
        <extracomment>The Mitchell&apos;s cards to print, one a table</extracomment>
        <translation>
            <numerusform>%n kaart</numerusform>
            <numerusform>%n kaarten</numerusform>
        </translation>
    </message>
    <message>
        <source>Boards Per Round</source>
        <translation>Spellen per ronde</translation>
    </message>
    <message>
        <source>Even Tables</source>
        <extracomment>The choice, for an even number of tables, of a skip or a relay</extracomment>
        <translation>Even aantal tafels</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Sprong</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Wisseltafel</translation>
    </message>
    <message>
        <source>Open Movement...</source>
        <translation>Schema openen...</translation>
    </message>
    <message>
        <source>Open Movement</source>
        <translation>Schema openen</translation>
    </message>
    <message>
        <source>Check of the movement file</source>
        <translation>Controle van het schemabestand</translation>
    </message>
    <message>
        <source>Open a movement file (CSV), or drop one on the window: what its check finds, or why it cannot be printed, is shown here.</source>
        <translation>Open een schemabestand (CSV), of sleep er een op het venster: wat de controle vindt, of waarom het niet afgedrukt kan worden, staat hier.</translation>
    </message>
    <message>
        <source>Print Changes</source>
        <translation>Wijzigingen afdrukken</translation>
    </message>
    <message>
        <source>Printing the guides</source>
        <translation>De loopkaarten worden afgedrukt</translation>
    </message>
    <message>
        <source>Printing the cards</source>
        <translation>De kaarten worden afgedrukt</translation>
    </message>
    <message>
        <source>Drawing the preview of the guides</source>
        <translation>Voorbeeld van de loopkaarten wordt getekend</translation>
    </message>
    <message>
        <source>Drawing the preview of the cards</source>
        <translation>Voorbeeld van de kaarten wordt getekend</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n pages drawn…</source>
        <extracomment>%1 is what is drawn (&quot;Printing the guides&quot;), %n the pages drawn so far</extracomment>
        <translation>
            <numerusform>%1: %n pagina getekend…</numerusform>
            <numerusform>%1: %n pagina&apos;s getekend…</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>%1 says what printed where, %2 the time it printed (&quot;14:05&quot;)</extracomment>
        <translation>%1 om %2</translation>
    </message>
    <message>
        <source>  Ostrana Rev %1</source>
        <translation>  Ostrana versie %1</translation>
    </message>
    <message>
        <source>%1 Boards   %2 Table Cards</source>
        <translation>%1 spellen   %2 tafelkaarten</translation>
    </message>
    <message>
        <source>Nothing has been printed from the Movement page yet: Print Changes prints the cards that differ from what it printed last</source>
        <translation>Van de pagina Schema is nog niets afgedrukt: Wijzigingen afdrukken drukt de kaarten af die verschillen van wat het laatst afdrukte</translation>
    </message>
    <message>
        <source>The movement chosen cannot be printed: %1</source>
        <extracomment>%1 says why the library makes no such movement</extracomment>
        <translation>Het gekozen schema kan niet afgedrukt worden: %1</translation>
    </message>
    <message>
        <source>%1 is not a movement that can be printed: the Movement page says why</source>
        <extracomment>%1 is the movement file&apos;s name</extracomment>
        <translation>%1 is geen schema dat afgedrukt kan worden: de pagina Schema zegt waarom</translation>
    </message>
    <message>
        <source>The evening&apos;s changes cannot be made: the Movement page says why</source>
        <translation>De wijzigingen van de avond kunnen niet worden gemaakt: de pagina Schema zegt waarom</translation>
    </message>
    <message>
        <source>The movement chosen cannot be printed: the page says why</source>
        <translation>Het gekozen schema kan niet afgedrukt worden: de pagina zegt waarom</translation>
    </message>
    <message>
        <source>The file is not a movement that can be printed</source>
        <translation>Het bestand is geen schema dat afgedrukt kan worden</translation>
    </message>
    <message>
        <source>The evening&apos;s changes cannot be made: the page says why</source>
        <translation>De wijzigingen van de avond kunnen niet worden gemaakt: de pagina zegt waarom</translation>
    </message>
    <message>
        <source>The cards that differ from the movement printed at %1, with a new master sheet</source>
        <extracomment>%1 is the time the movement printed (&quot;14:05&quot;)</extracomment>
        <translation>De kaarten die verschillen van het schema dat om %1 is afgedrukt, met een nieuw overzicht</translation>
    </message>
    <message>
        <source>Print a set or the guides first: this prints the cards that differ from them</source>
        <translation>Druk eerst een serie of de loopkaarten af: dit drukt de kaarten af die daarvan verschillen</translation>
    </message>
    <message>
        <source>Movement file: %1</source>
        <translation>Schemabestand: %1</translation>
    </message>
    <message>
        <source>No movement: the choice is not one</source>
        <translation>Geen schema: de keuze is er geen</translation>
    </message>
    <message>
        <source>Movement: %1</source>
        <translation>Schema: %1</translation>
    </message>
    <message>
        <source>Movement files (*.csv);;All files (*)</source>
        <translation>Schemabestanden (*.csv);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Afdrukvoorbeeld</translation>
    </message>
    <message>
        <source>&amp;Large Print</source>
        <translation>&amp;Grote letters</translation>
    </message>
    <message>
        <source>The guide cards and the starting places sheet in type at least 30% larger, a card to half a page</source>
        <translation>De loopkaarten en de lijst met startplaatsen in minstens 30% grotere letters, één kaart per halve pagina</translation>
    </message>
    <message>
        <source>%1 gives no names for the movement: the Movement page says why, or Clear Names prints the guides without names</source>
        <extracomment>%1 is the names file&apos;s name</extracomment>
        <translation>%1 geeft geen namen voor het schema: de pagina Schema zegt waarom, of Namen wissen drukt de loopkaarten zonder namen af</translation>
    </message>
    <message>
        <source>The names file gives no names for the movement: the page says why, or Clear Names</source>
        <translation>Het namenbestand geeft geen namen voor het schema: de pagina zegt waarom, of Namen wissen</translation>
    </message>
    <message>
        <source>Open Names</source>
        <translation>Namen openen</translation>
    </message>
    <message>
        <source>Names files (*.csv);;All files (*)</source>
        <translation>Namenbestanden (*.csv);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>the printers cannot be reached: the program has none.</source>
        <translation>de printers zijn niet bereikbaar: het programma heeft er geen.</translation>
    </message>
    <message>
        <source>the printers cannot be reached.</source>
        <translation>de printers zijn niet bereikbaar.</translation>
    </message>
</context>
<context>
    <name>ostrana::NamesChoice</name>
    <message>
        <source>%1: there is no movement whose pairs it names</source>
        <extracomment>%1 is the names file&apos;s name</extracomment>
        <translation>%1: er is geen schema waarvan het de paren noemt</translation>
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
            <numerusform>%1: %n paar met namen</numerusform>
            <numerusform>%1: %n paren met namen</numerusform>
        </translation>
    </message>
    <message>
        <source>Open &amp;Names...</source>
        <translation>&amp;Namen openen...</translation>
    </message>
    <message>
        <source>Open Names</source>
        <translation>Namen openen</translation>
    </message>
    <message>
        <source>The players&apos; names of the pairs (CSV: pair and names, or player1 and player2): the guide cards carry them, and a starting places sheet follows the guides</source>
        <translation>De spelersnamen van de paren (CSV: pair en names, of player1 en player2): ze staan op de loopkaarten, en na de loopkaarten volgt een lijst met startplaatsen</translation>
    </message>
    <message>
        <source>Clear Names</source>
        <translation>Namen wissen</translation>
    </message>
    <message>
        <source>The guides print pair numbers alone</source>
        <translation>De loopkaarten tonen alleen de paarnummers</translation>
    </message>
    <message>
        <source>Players&apos; names</source>
        <translation>Spelersnamen</translation>
    </message>
    <message>
        <source>Open a names file for the players&apos; names on the guides.</source>
        <translation>Open een namenbestand voor de spelersnamen op de loopkaarten.</translation>
    </message>
</context>
<context>
    <name>ostrana::SpinEdit</name>
    <message>
        <source>Increase</source>
        <translation>Verhogen</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Verlagen</translation>
    </message>
</context>
</TS>
