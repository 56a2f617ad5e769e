<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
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
        <translation>ÖST</translation>
    </message>
    <message>
        <source>NORTH</source>
        <translation>NORD</translation>
    </message>
    <message>
        <source>WEST</source>
        <translation>VÄST</translation>
    </message>
    <message>
        <source>Round</source>
        <extracomment>A column head of the table&apos;s schedule: the round&apos;s number</extracomment>
        <translation>Rond</translation>
    </message>
    <message>
        <source>N/S</source>
        <extracomment>The North-South pair: a column head, and the seat in a move (&quot;Go Next to Table 5 N/S&quot;). Keep it short</extracomment>
        <translation>N-S</translation>
    </message>
    <message>
        <source>E/W</source>
        <extracomment>The East-West pair: a column head, and the seat in a move (&quot;Go Next to Table 5 E/W&quot;). Keep it short</extracomment>
        <translation>Ö-V</translation>
    </message>
    <message>
        <source>Boards</source>
        <extracomment>A column head: the boards played in the round</extracomment>
        <translation>Brickor</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Over the columns that say where the pairs and the boards go for the next round</extracomment>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>%1 Relay</source>
        <extracomment>A Howell round&apos;s boards in the schedule when another table plays them too: %1 is the boards, &quot;1-2&quot;</extracomment>
        <translation>%1 relä</translation>
    </message>
    <message>
        <source>Printed using Ostrana Rev %1</source>
        <extracomment>Under the title of a Howell card: %1 is the version, &quot;1.4.0&quot;</extracomment>
        <translation>Utskrivet med Ostrana version %1</translation>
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
        <translation>Stanna</translation>
    </message>
    <message>
        <source>Stay, sit %1</source>
        <extracomment>In a round&apos;s row: the pair stays at the table and turns round to the other seat, %1 &quot;N/S&quot; or &quot;E/W&quot;</extracomment>
        <translation>Stanna, sitt %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>In a round&apos;s row: where the pair goes next, %1 the table, %2 the seat &quot;N/S&quot; or &quot;E/W&quot;: &quot;5 E/W&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Sit out</source>
        <extracomment>The pair sits out the next round (a round&apos;s row; the boards column of a round the table has one pair)</extracomment>
        <translation>Stå över</translation>
    </message>
    <message>
        <source>Stay, sit out</source>
        <extracomment>In a round&apos;s row: the pair sits out the next round where it is</extracomment>
        <translation>Stanna, stå över</translation>
    </message>
    <message>
        <source>Sit out at %1 %2</source>
        <extracomment>In a round&apos;s row: the pair sits out the next round at %1 the table, %2 the seat: &quot;Sit out at 1 E/W&quot;</extracomment>
        <translation>Stå över vid %1 %2</translation>
    </message>
    <message>
        <source>Remain Stationary</source>
        <extracomment>On the seat sides, in small type along the edge: the pair stays at this table all the game</extracomment>
        <translation>Sitter still</translation>
    </message>
    <message>
        <source>Remain Here - Switch Seats as Indicated</source>
        <extracomment>On the seat sides of a stationary pair whose schedule turns it round in some rounds</extracomment>
        <translation>Stanna här - byt plats enligt schemat</translation>
    </message>
    <message>
        <source>Go Next to Table %1</source>
        <extracomment>On the seat sides: after every round the pair goes to table %1, seated as its schedule says</extracomment>
        <translation>Gå vidare till bord %1</translation>
    </message>
    <message>
        <source>Go Next to Table %1 %2</source>
        <extracomment>On the seat sides: after every round the pair goes to table %1, seat %2 &quot;N/S&quot; or &quot;E/W&quot;</extracomment>
        <translation>Gå vidare till bord %1 %2</translation>
    </message>
    <message>
        <source>Remain Here and Sit %1</source>
        <extracomment>On the seat sides: the pair stays and turns round to seat %1, &quot;N/S&quot; or &quot;E/W&quot;</extracomment>
        <translation>Stanna här och sitt %1</translation>
    </message>
    <message>
        <source>Sit Out the Next Round</source>
        <extracomment>On the seat sides: the pair sits out the round after each one</extracomment>
        <translation>Stå över nästa rond</translation>
    </message>
    <message>
        <source>Remain Here and Sit Out</source>
        <extracomment>On the seat sides: the pair sits out the next round at this table</extracomment>
        <translation>Stanna här och stå över</translation>
    </message>
    <message>
        <source>Sit Out Next at Table %1 %2</source>
        <extracomment>On the seat sides: the pair sits out the next round at table %1, seat %2 &quot;N/S&quot; or &quot;E/W&quot;</extracomment>
        <translation>Stå sedan över vid bord %1 %2</translation>
    </message>
    <message>
        <source>Next Table: See Each Round</source>
        <extracomment>On the seat sides when the pair&apos;s move changes from round to round: each round&apos;s row gives it</extracomment>
        <translation>Nästa bord: se varje rond</translation>
    </message>
    <message>
        <source>Boards stay</source>
        <extracomment>Where the table&apos;s boards go next, in a round&apos;s row: they stay at the table</extracomment>
        <translation>Brickor stannar</translation>
    </message>
    <message>
        <source>Stand</source>
        <extracomment>In a round&apos;s row: the boards go to the stand (the boards no table plays in the round)</extracomment>
        <translation>Vilobord</translation>
    </message>
    <message>
        <source>%1 stay</source>
        <extracomment>In a round&apos;s row, for boards that go more than one way: %1 the boards, &quot;1-2&quot;, stay at the table</extracomment>
        <translation>%1 stannar</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>In a round&apos;s row: %1 the boards, &quot;5-6&quot;, go to %2 the tables, &quot;7&quot; or &quot;1 and 8&quot;
----------
On the master sheet: %1 the boards, &quot;5-6&quot;, go to %2 the tables, &quot;7&quot;</extracomment>
        <translation>%1 till %2</translation>
    </message>
    <message>
        <source>%1 to the stand</source>
        <extracomment>In a round&apos;s row: %1 the boards, &quot;17-18&quot;, go to the stand</extracomment>
        <translation>%1 till vilobordet</translation>
    </message>
    <message>
        <source>stay</source>
        <extracomment>On the master sheet under a table&apos;s boards, as short as a cell needs: the boards stay</extracomment>
        <translation>stannar</translation>
    </message>
    <message>
        <source>to stand</source>
        <extracomment>On the master sheet: the boards go to the stand</extracomment>
        <translation>till vilobord</translation>
    </message>
    <message>
        <source>to %1</source>
        <extracomment>On the master sheet: the boards go to %1 the tables, &quot;7&quot; or &quot;1 and 8&quot;</extracomment>
        <translation>till %1</translation>
    </message>
    <message>
        <source>%1 to stand</source>
        <extracomment>On the master sheet: %1 the boards, &quot;5-6&quot;, go to the stand</extracomment>
        <translation>%1 till vilobord</translation>
    </message>
    <message>
        <source>The boards stay at this table.</source>
        <extracomment>In a card&apos;s centre, where the boards go after every round</extracomment>
        <translation>Brickorna stannar vid detta bord.</translation>
    </message>
    <message>
        <source>After each round the boards go to the stand.</source>
        <translation>Efter varje rond går brickorna till vilobordet.</translation>
    </message>
    <message>
        <source>After each round the boards go to Table %1.</source>
        <extracomment>In a card&apos;s centre: %1 is the table</extracomment>
        <translation>Efter varje rond går brickorna till bord %1.</translation>
    </message>
    <message>
        <source>After each round the boards go to Tables %1, which share them.</source>
        <extracomment>In a card&apos;s centre: %1 lists the tables, &quot;6 and 7&quot;</extracomment>
        <translation>Efter varje rond går brickorna till bord %1, som delar på dem.</translation>
    </message>
    <message>
        <source>Shared with table %1</source>
        <extracomment>Under a round&apos;s row: the round&apos;s boards are played at %1 the other table too</extracomment>
        <translation>Delas med bord %1</translation>
    </message>
    <message>
        <source>Shared with tables %1</source>
        <extracomment>Under a round&apos;s row: %1 lists the other tables, &quot;5 and 6&quot;</extracomment>
        <translation>Delas med bord %1</translation>
    </message>
    <message>
        <source>%1 shared with table %2</source>
        <extracomment>Under a round&apos;s row: %1 the boards, &quot;5-6&quot;, are played at %2 the other table too</extracomment>
        <translation>%1 delas med bord %2</translation>
    </message>
    <message>
        <source>%1 shared with tables %2</source>
        <translation>%1 delas med bord %2</translation>
    </message>
    <message>
        <source>Every round the boards are shared with Table %1.</source>
        <extracomment>In a card&apos;s centre: %1 is the other table</extracomment>
        <translation>Varje rond delas brickorna med bord %1.</translation>
    </message>
    <message>
        <source>Every round the boards are shared with Tables %1.</source>
        <extracomment>In a card&apos;s centre: %1 lists the other tables, &quot;5 and 6&quot;</extracomment>
        <translation>Varje rond delas brickorna med bord %1.</translation>
    </message>
    <message>
        <source>From the stand</source>
        <extracomment>Under a round&apos;s row: the round&apos;s boards come from the stand</extracomment>
        <translation>Från vilobordet</translation>
    </message>
    <message>
        <source>%1 from the stand</source>
        <extracomment>Under a round&apos;s row: %1 the boards, &quot;5-6&quot;, come from the stand</extracomment>
        <translation>%1 från vilobordet</translation>
    </message>
    <message>
        <source>From round 2 on, the boards come from the stand.</source>
        <translation>Från rond 2 kommer brickorna från vilobordet.</translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are not played.</source>
        <extracomment>Under a round&apos;s row where nobody plays: %1 the boards, &quot;9-12&quot;, counted by %n</extracomment>
        <translation>
            <numerusform>Bricka %1 spelas inte.</numerusform>
            <numerusform>Brickorna %1 spelas inte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are not played: they stay here.</source>
        <translation>
            <numerusform>Bricka %1 spelas inte: den stannar här.</numerusform>
            <numerusform>Brickorna %1 spelas inte: de stannar här.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are not played: put them on the stand.</source>
        <translation>
            <numerusform>Bricka %1 spelas inte: lägg den på vilobordet.</numerusform>
            <numerusform>Brickorna %1 spelas inte: lägg dem på vilobordet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are not played: pass them to Table %2.</source>
        <extracomment>%1 the boards, &quot;9-12&quot;, counted by %n; %2 is the table they go to</extracomment>
        <translation>
            <numerusform>Bricka %1 spelas inte: ge den vidare till bord %2.</numerusform>
            <numerusform>Brickorna %1 spelas inte: ge dem vidare till bord %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are not played: pass them to Tables %2.</source>
        <extracomment>%1 the boards, &quot;9-12&quot;, counted by %n; %2 lists the tables they go to, &quot;2 and 3&quot;</extracomment>
        <translation>
            <numerusform>Bricka %1 spelas inte: ge den vidare till bord %2.</numerusform>
            <numerusform>Brickorna %1 spelas inte: ge dem vidare till bord %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are not played: %2.</source>
        <extracomment>%1 the boards, &quot;9-12&quot;, counted by %n; %2 where each part goes, &quot;9-10 to 7; 11-12 stay&quot;</extracomment>
        <translation>
            <numerusform>Bricka %1 spelas inte: %2.</numerusform>
            <numerusform>Brickorna %1 spelas inte: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are played at Table %2.</source>
        <extracomment>Under a round&apos;s row where nobody plays: %1 the boards, counted by %n, are played at table %2</extracomment>
        <translation>
            <numerusform>Bricka %1 spelas vid bord %2.</numerusform>
            <numerusform>Brickorna %1 spelas vid bord %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are played at Tables %2.</source>
        <extracomment>%1 the boards, counted by %n; %2 lists the tables, &quot;1 and 2&quot;</extracomment>
        <translation>
            <numerusform>Bricka %1 spelas vid bord %2.</numerusform>
            <numerusform>Brickorna %1 spelas vid bord %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Arrow-switch: N/S play the E/W hands</source>
        <extracomment>Under a round&apos;s row: in this round the N/S pair plays the E/W cards</extracomment>
        <translation>Pilbyte: N-S spelar Ö-V:s kort</translation>
    </message>
    <message>
        <source>Skip: %1 pairs skip a table</source>
        <extracomment>Under a round&apos;s row: after it the pairs of %1, &quot;N/S&quot; or &quot;E/W&quot;, go one table further</extracomment>
        <translation>Hopp: %1-paren hoppar över ett bord</translation>
    </message>
    <message>
        <source>The moves of table %1 are not the same after every round, as a Howell card tells them</source>
        <extracomment>A refusal: %1 is the table; the movement is not a Howell whose moves a card tells once</extracomment>
        <translation>Förflyttningarna vid bord %1 är inte desamma efter varje rond, som ett Howell-kort visar dem</translation>
    </message>
    <message>
        <source>The movement has no sections</source>
        <translation>Spelschemat har inga sektioner</translation>
    </message>
    <message>
        <source>Section %1 of the movement has no tables</source>
        <extracomment>A refusal: %1 is the section&apos;s letters</extracomment>
        <translation>Sektion %1 i spelschemat har inga bord</translation>
    </message>
    <message>
        <source>Section text &quot;%1&quot; is longer than %2 characters</source>
        <extracomment>A refusal: %1 the letters given, %2 the most letters a section may have</extracomment>
        <translation>Sektionstexten &quot;%1&quot; är längre än %2 tecken</translation>
    </message>
    <message>
        <source>the table card of table %1 does not fit the page, even in %2-point type: its rounds are wider than the page</source>
        <extracomment>A refusal, one clause after &quot;ostrana: &quot;: %1 the table, %2 the smallest size of type in points</extracomment>
        <translation>bordskortet för bord %1 får inte plats på sidan, inte ens med %2 punkters stil: dess ronder är bredare än sidan</translation>
    </message>
    <message>
        <source>the table card of table %1, %3 does not fit the page, even in %2-point type: its rounds are wider than the page</source>
        <extracomment>The same in a game of sections: %3 is &quot;Section B&quot;</extracomment>
        <translation>bordskortet för bord %1, %3 får inte plats på sidan, inte ens med %2 punkters stil: dess ronder är bredare än sidan</translation>
    </message>
    <message>
        <source>the table card of table %1 does not fit the page, even in %2-point type: its rounds are taller than the page</source>
        <translation>bordskortet för bord %1 får inte plats på sidan, inte ens med %2 punkters stil: dess ronder är högre än sidan</translation>
    </message>
    <message>
        <source>the table card of table %1, %3 does not fit the page, even in %2-point type: its rounds are taller than the page</source>
        <translation>bordskortet för bord %1, %3 får inte plats på sidan, inte ens med %2 punkters stil: dess ronder är högre än sidan</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <extracomment>A failure: the printer chosen (a print queue, a PDF file, a preview) cannot take the job</extracomment>
        <translation>Den valda skrivaren är inte giltig</translation>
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
        <translation>%1 till %2</translation>
    </message>
    <message>
        <source>1 alone</source>
        <extracomment>The only round, table or pair of a section, after &quot;whose rounds are&quot;</extracomment>
        <translation>endast 1</translation>
    </message>
    <message>
        <source>the movement</source>
        <extracomment>Where a round, table or pair is not, in a movement of one section</extracomment>
        <translation>spelschemat</translation>
    </message>
    <message>
        <source>section %1</source>
        <extracomment>Where a round, table or pair is not, in a movement of several sections: %1 its name</extracomment>
        <translation>sektion %1</translation>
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
        <translation>bord %1</translation>
    </message>
    <message>
        <source>the movement has no sections</source>
        <translation>spelschemat har inga sektioner</translation>
    </message>
    <message>
        <source>section %1 is not in the movement: its sections are %2</source>
        <extracomment>%1 a section&apos;s name, %2 the sections listed (&quot;A and B&quot;)</extracomment>
        <translation>sektion %1 finns inte i spelschemat: dess sektioner är %2</translation>
    </message>
    <message>
        <source>%1 is in no section of the movement</source>
        <extracomment>%1 &quot;pair 7&quot;, &quot;table 9&quot; or &quot;tables 3-5&quot;</extracomment>
        <translation>%1 finns inte i någon sektion i spelschemat</translation>
    </message>
    <message>
        <source>%1 is in sections %2: name its section, as %3</source>
        <extracomment>%1 &quot;pair 7&quot;, &quot;table 9&quot; or &quot;tables 3-5&quot;, %2 the sections listed (&quot;A and B&quot;), %3 how to write it (&quot;A:7&quot;)</extracomment>
        <translation>%1 finns i sektionerna %2: ange sektionen, som %3</translation>
    </message>
    <message>
        <source>pair %1 is in a two-winner section: name its line, as %2 or %3</source>
        <extracomment>%2 and %3 as the director writes them (&quot;7NS&quot;, &quot;7EW&quot;)</extracomment>
        <translation>par %1 finns i en sektion med två segrare: ange riktningen, som %2 eller %3</translation>
    </message>
    <message>
        <source>pair %1 names a line, but section %2 has one winner: name the pair as %3</source>
        <extracomment>%1 as written (&quot;7NS&quot;), %2 a section&apos;s name, %3 the pair&apos;s number</extracomment>
        <translation>par %1 anger en riktning, men sektion %2 har en segrare: skriv paret som %3</translation>
    </message>
    <message>
        <source>pair %1 is not in %2</source>
        <extracomment>%2 &quot;the movement&quot; or &quot;section B&quot;</extracomment>
        <translation>par %1 finns inte i %2</translation>
    </message>
    <message>
        <source>pair %1 is not in %2, whose pairs are %3</source>
        <extracomment>%2 &quot;the movement&quot; or &quot;section B&quot;, %3 its pairs (&quot;1 to 8&quot;, &quot;1, 3 and 5&quot;)</extracomment>
        <translation>par %1 finns inte i %2, vars par är %3</translation>
    </message>
    <message>
        <source>pair %1 is not in %2, and the pair its half table misses would be %3</source>
        <extracomment>%2 &quot;the movement&quot; or &quot;section B&quot;, %3 a pair (&quot;8&quot;)</extracomment>
        <translation>par %1 finns inte i %2, och paret som dess halva bord saknar skulle vara %3</translation>
    </message>
    <message>
        <source>pair %1 has no place in round %2: no %3 seat is free there</source>
        <extracomment>%3 the pair&apos;s line, &quot;N/S&quot; or &quot;E/W&quot;</extracomment>
        <translation>par %1 har ingen plats i rond %2: ingen %3-plats är ledig där</translation>
    </message>
    <message>
        <source>pair %1 has no place in round %2: no pair sits out there</source>
        <translation>par %1 har ingen plats i rond %2: inget par står över där</translation>
    </message>
    <message>
        <source>pair %1 has places at tables %2 in round %3 and takes only one: give it the rounds where one pair waits</source>
        <extracomment>%2 the tables listed (&quot;2 and 5&quot;)</extracomment>
        <translation>par %1 har platser vid bord %2 i rond %3 och tar bara en: ge det de ronder där ett par väntar</translation>
    </message>
    <message>
        <source>pair %1 would play against itself at table %2 in round %3</source>
        <translation>par %1 skulle spela mot sig självt vid bord %2 i rond %3</translation>
    </message>
    <message>
        <source>pair %1 is already at table %2 in round %3</source>
        <translation>par %1 är redan vid bord %2 i rond %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a pair and its rounds: write PAIR@ROUNDS, as 7@1, 7@6- or 7@1-2 (7NS@1 for a pair of a two-winner section)</source>
        <extracomment>%1 what the director wrote; PAIR@ROUNDS and the examples are typed as they are (NS, EW)</extracomment>
        <translation>&quot;%1&quot; är inte ett par och dess ronder: skriv PAIR@ROUNDS, som 7@1, 7@6- eller 7@1-2 (7NS@1 för ett par i en sektion med två segrare)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: rounds start at 1</source>
        <extracomment>%1 what the director wrote (&quot;7@0&quot;)</extracomment>
        <translation>&quot;%1&quot;: ronder börjar på 1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the rounds run backwards: give the first round first</source>
        <extracomment>%1 what the director wrote (&quot;7@5-2&quot;)</extracomment>
        <translation>&quot;%1&quot;: ronderna går baklänges: ange den första ronden först</translation>
    </message>
    <message>
        <source>%1 is in no section of the movement: name the section it joins, as %2</source>
        <extracomment>%1 &quot;pair 8&quot;, %2 how to write it (&quot;A:8@3&quot;)</extracomment>
        <translation>%1 finns inte i någon sektion i spelschemat: ange sektionen det går in i, som %2</translation>
    </message>
    <message>
        <source>round %1 is not in %2, whose rounds are %3</source>
        <extracomment>%2 &quot;the movement&quot; or &quot;section B&quot;, %3 its rounds (&quot;1 to 7&quot;, &quot;1 and 2&quot;, &quot;1 alone&quot;)</extracomment>
        <translation>rond %1 finns inte i %2, vars ronder är %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a pair or pairs: write 7, 3-5 or, in a two-winner section, 7NS or 3-5EW</source>
        <extracomment>%1 what the director wrote; the examples are typed as they are (NS, EW)</extracomment>
        <translation>&quot;%1&quot; är inte ett eller flera par: skriv 7, 3-5 eller, i en sektion med två segrare, 7NS eller 3-5EW</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a table or tables: write 4 or 3-5</source>
        <extracomment>%1 what the director wrote</extracomment>
        <translation>&quot;%1&quot; är inte ett eller flera bord: skriv 4 eller 3-5</translation>
    </message>
    <message>
        <source>table %1 is not in %2, whose tables are %3</source>
        <extracomment>%2 &quot;the movement&quot; or &quot;section B&quot;, %3 its tables (&quot;1 to 7&quot;, &quot;1 and 2&quot;, &quot;1 alone&quot;)</extracomment>
        <translation>bord %1 finns inte i %2, vars bord är %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--check and --language cannot be used together: --check prints the findings alone</source>
        <translation>--check och --language kan inte användas tillsammans: --check skriver bara ut vad kontrollen finner</translation>
    </message>
    <message>
        <source>--movement and --language cannot be used together: --movement writes the movement file and prints nothing</source>
        <translation>--movement och --language kan inte användas tillsammans: --movement skriver schemafilen och skriver inte ut något</translation>
    </message>
    <message>
        <source>unknown language %1: use one of %2</source>
        <extracomment>%1 is the code given, %2 the codes Ostrana has: &quot;en, nl, de, ...&quot;</extracomment>
        <translation>okänt språk %1: använd ett av %2</translation>
    </message>
    <message>
        <source>%1 to %2, or a half table %3 to %4 (or %5.5)</source>
        <extracomment>The numbers of tables a command takes: %1 to %2 whole tables, %3 to %4 half tables (&quot;2½&quot;), %5.5 the first half table written with a point</extracomment>
        <translation>%1 till %2, eller ett halvt bord %3 till %4 (eller %5.5)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The end of the list of papers: %1 those before the last (&quot;A4, Letter&quot;), %2 the last</extracomment>
        <translation>%1 eller %2</translation>
    </message>
    <message>
        <source>--guides and --movement cannot be used together: choose one</source>
        <translation>--guides och --movement kan inte användas tillsammans: välj en</translation>
    </message>
    <message>
        <source>--movement and %1 cannot be used together: --movement writes the movement file and prints nothing</source>
        <extracomment>%1 is an option (&quot;--pdf&quot;)</extracomment>
        <translation>--movement och %1 kan inte användas tillsammans: --movement skriver schemafilen och skriver inte ut något</translation>
    </message>
    <message>
        <source>--movement needs a file name, or - for standard output</source>
        <translation>--movement behöver ett filnamn, eller - för standard ut</translation>
    </message>
    <message>
        <source>--guides and --single cannot be used together: the guides are of the whole movement</source>
        <translation>--guides och --single kan inte användas tillsammans: guiderna gäller hela spelschemat</translation>
    </message>
    <message>
        <source>%1 written to %2</source>
        <extracomment>%1 what the movement file holds (&quot;7 rounds of the movement for 4½ tables&quot;), %2 its path</extracomment>
        <translation>%1 skrivet till %2</translation>
    </message>
    <message>
        <source>standard output is closed</source>
        <translation>standard ut är stängd</translation>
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
        <translation>schemafilen</translation>
    </message>
    <message>
        <source>the movement</source>
        <extracomment>What is written, in &quot;cannot write the movement to standard output: ...&quot;</extracomment>
        <translation>spelschemat</translation>
    </message>
    <message>
        <source>cannot write %1 to standard output: %2</source>
        <extracomment>%1 what was to be written (&quot;the PDF&quot;), %2 why it was not (&quot;Broken pipe&quot;)</extracomment>
        <translation>kan inte skriva %1 till standard ut: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 the file&apos;s path, %2 why it was not written (&quot;the file is read-only&quot;)</extracomment>
        <translation>kan inte skriva %1: %2</translation>
    </message>
    <message>
        <source>there are no printers</source>
        <translation>det finns inga skrivare</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <extracomment>A line of --list-printers: %1 is the default printer&apos;s name</extracomment>
        <translation>%1 (standard)</translation>
    </message>
    <message>
        <source>%1: %2 tables, %3 pairs, %4 rounds of %5 boards, one winner. %6.</source>
        <extracomment>A line of &quot;ostrana movements&quot;: %1 the movement&apos;s name, %2 tables, %3 pairs, %4 rounds, %5 boards a round, %6 the movement&apos;s description</extracomment>
        <translation>%1: %2 bord, %3 par, %4 ronder à %5 brickor, en segrare. %6.</translation>
    </message>
    <message>
        <source>%1: %2 tables, %3 pairs, %4 rounds of %5 boards, two winners. %6.</source>
        <translation>%1: %2 bord, %3 par, %4 ronder à %5 brickor, två segrare. %6.</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <extracomment>%1 says which font stands in for which</extracomment>
        <translation>varning: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n rounds of the movement for %1 tables</source>
        <extracomment>What a movement file written holds: %n its rounds, %1 the tables (&quot;4½&quot;, &quot;7 and 8&quot;)</extracomment>
        <translation>
            <numerusform>%n rond av spelschemat för %1 bord</numerusform>
            <numerusform>%n ronder av spelschemat för %1 bord</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rounds of the Mitchell movement for %1 tables</source>
        <translation>
            <numerusform>%n rond av Mitchell-schemat för %1 bord</numerusform>
            <numerusform>%n ronder av Mitchell-schemat för %1 bord</numerusform>
        </translation>
    </message>
    <message>
        <source>No card differs from %1: nothing printed</source>
        <extracomment>%1 is the movement file as first printed</extracomment>
        <translation>Inget kort skiljer sig från %1: inget utskrivet</translation>
    </message>
    <message>
        <source>The movement of %1</source>
        <extracomment>What a movement file written holds: %1 the file it was read from</extracomment>
        <translation>Spelschemat från %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The end of a list: %1 the items before the last, %2 the last (&quot;howell and mitchell&quot;)</extracomment>
        <translation>%1 och %2</translation>
    </message>
    <message>
        <source>unknown option %1 (see ostrana --help)</source>
        <extracomment>%1 is the option as written (&quot;--colour&quot;)</extracomment>
        <translation>okänt alternativ %1 (se ostrana --help)</translation>
    </message>
    <message>
        <source>%1 (see ostrana --help)</source>
        <extracomment>%1 is Qt&apos;s own words for an option given without its value, or with one it takes none</extracomment>
        <translation>%1 (se ostrana --help)</translation>
    </message>
    <message>
        <source>%1 to %2%3</source>
        <extracomment>The numbers an option takes: %1 the least, %2 the most, %3 nothing or what they are for (&quot; for 4½ tables&quot;)</extracomment>
        <translation>%1 till %2%3</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number: use %3</source>
        <extracomment>%1 the option (&quot;--rounds&quot;), %2 the value given, %3 the numbers it takes (&quot;1 to 7&quot;)</extracomment>
        <translation>%1 %2 är inte ett heltal: använd %3</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3</source>
        <translation>%1 %2 ligger utanför %3</translation>
    </message>
    <message>
        <source>for %1 tables</source>
        <extracomment>What the numbers an option takes are for, after &quot;1 to 7&quot;: %1 the tables (&quot;4½&quot;, &quot;7 and 8&quot;)</extracomment>
        <translation>för %1 bord</translation>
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
            <numerusform>--section %1 ger %n namn för %2 sektioner: ge ett för varje, åtskilda med kommatecken</numerusform>
            <numerusform>--section %1 ger %n namn för %2 sektioner: ge ett för varje, åtskilda med kommatecken</numerusform>
        </translation>
    </message>
    <message>
        <source>--section %1 leaves a section without a name: give each one letter or more</source>
        <translation>--section %1 lämnar en sektion utan namn: ge var och en en bokstav eller fler</translation>
    </message>
    <message>
        <source>--section %1 names two sections %2: give each its own</source>
        <extracomment>%1 the names given (&quot;A,B,A&quot;), %2 the name given twice</extracomment>
        <translation>--section %1 ger två sektioner namnet %2: ge var och en ett eget</translation>
    </message>
    <message>
        <source>--cards chooses the table cards: not with --guides or --movement</source>
        <translation>--cards väljer bordskorten: inte tillsammans med --guides eller --movement</translation>
    </message>
    <message>
        <source>--cards %1 is not a kind of card: use classic or moves</source>
        <translation>--cards %1 är inte en korttyp: använd classic eller moves</translation>
    </message>
    <message>
        <source>%1 is not a number of tables for howell: use %2</source>
        <extracomment>%1 the tables given, %2 the numbers of tables the Howell takes</extracomment>
        <translation>%1 är inte ett antal bord för howell: använd %2</translation>
    </message>
    <message>
        <source>%1 sections are too many for one game: give at most %2</source>
        <translation>%1 sektioner är för många för en tävling: ange högst %2</translation>
    </message>
    <message>
        <source>--cards classic is for one Howell of %1 to %2 tables without --section: there is no classic card for %3 tables</source>
        <extracomment>%1 and %2 the fewest and most tables of a classic Howell card, %3 the tables given</extracomment>
        <translation>--cards classic är för en Howell med %1 till %2 bord utan --section: det finns inget klassiskt kort för %3 bord</translation>
    </message>
    <message>
        <source>--arrow-switch %1 is not auto or rounds from 1 to %2%3, such as %4</source>
        <extracomment>%1 the rounds given, %2 the last round, %3 what the rounds are for (&quot; for 7 tables&quot;), %4 an example (&quot;6,7&quot;)</extracomment>
        <translation>--arrow-switch %1 är varken auto eller ronder från 1 till %2%3, som %4</translation>
    </message>
    <message>
        <source>--arrow-switch %1 names round %2 twice</source>
        <translation>--arrow-switch %1 anger rond %2 två gånger</translation>
    </message>
    <message>
        <source>%1 is not a number of tables for mitchell: use %2</source>
        <extracomment>%1 the tables given, %2 the numbers of tables the Mitchell takes</extracomment>
        <translation>%1 är inte ett antal bord för mitchell: använd %2</translation>
    </message>
    <message>
        <source>--cards classic is for one Mitchell of %1 to %2 tables with at most --section and --single: its card shows no moves</source>
        <translation>--cards classic är för en Mitchell med %1 till %2 bord med högst --section och --single: dess kort visar inga förflyttningar</translation>
    </message>
    <message>
        <source>--single is for one section: the last table of which is not clear</source>
        <translation>--single är för en sektion: med flera är det oklart vilket bord som är det sista</translation>
    </message>
    <message>
        <source>--missing %1 is not a line: use ns or ew</source>
        <translation>--missing %1 är inte en riktning: använd ns eller ew</translation>
    </message>
    <message numerus="yes">
        <source>--missing is for a half table, such as %1: %2 tables have no pair missing</source>
        <extracomment>%1 a half table (&quot;7½&quot;), %2 the tables given, %n their count (&quot;7&quot;)</extracomment>
        <translation>
            <numerusform>--missing är för ett halvt bord, som %1: %2 bord saknar inget par</numerusform>
            <numerusform>--missing är för ett halvt bord, som %1: %2 bord saknar inget par</numerusform>
        </translation>
    </message>
    <message>
        <source>--missing ew is not for a hesitation Mitchell: its half table lacks N/S pair 1</source>
        <translation>--missing ew är inte för en hesitation-Mitchell: dess halva bord saknar N-S-par 1</translation>
    </message>
    <message>
        <source>--even %1 is not a form of the even-table Mitchell: use skip or relay</source>
        <translation>--even %1 är inte en form av Mitchell med jämnt antal bord: använd skip eller relay</translation>
    </message>
    <message numerus="yes">
        <source>--even is for a plain Mitchell of an even number of tables: %1 tables have no skip or relay</source>
        <extracomment>%1 the tables given (&quot;7&quot;, &quot;7½&quot;), %n the whole tables of them</extracomment>
        <translation>
            <numerusform>--even är för en vanlig Mitchell med jämnt antal bord: %1 bord har varken hopp eller relä</numerusform>
            <numerusform>--even är för en vanlig Mitchell med jämnt antal bord: %1 bord har varken hopp eller relä</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no Mitchell movement for %1 tables: use %2 to %3 tables</source>
        <translation>det finns inget Mitchell-schema för %1 bord: använd %2 till %3 bord</translation>
    </message>
    <message>
        <source>--hesitation is for an odd number of tables, a half table included: %1 tables have no hesitation Mitchell</source>
        <extracomment>%1 the tables given (&quot;8&quot;)</extracomment>
        <translation>--hesitation är för ett udda antal bord, ett halvt bord medräknat: %1 bord har ingen hesitation-Mitchell</translation>
    </message>
    <message>
        <source>for %1 tables with a skip</source>
        <extracomment>What the numbers an option takes are for, after &quot;1 to 7&quot;: %1 the tables (&quot;8&quot;)</extracomment>
        <translation>för %1 bord med hopp</translation>
    </message>
    <message>
        <source>for %1 tables with a relay</source>
        <translation>för %1 bord med relä</translation>
    </message>
    <message>
        <source>--title %1 %2</source>
        <extracomment>%1 the title given, %2 what is wrong with it (&quot;has 61 characters: at most 60&quot;)</extracomment>
        <translation>--title %1 %2</translation>
    </message>
    <message>
        <source>movement needs the name of a movement file</source>
        <translation>movement behöver namnet på en schemafil</translation>
    </message>
    <message>
        <source>--encoding %1 is not an encoding the file can be read in: use %2, %3 or %4</source>
        <extracomment>%1 the encoding given, %2 to %4 those the option takes</extracomment>
        <translation>--encoding %1 är inte en teckenkodning som filen kan läsas i: använd %2, %3 eller %4</translation>
    </message>
    <message>
        <source>--check and --movement cannot be used together: choose one</source>
        <translation>--check och --movement kan inte användas tillsammans: välj en</translation>
    </message>
    <message>
        <source>--check and --%1 cannot be used together: --check prints the findings alone</source>
        <extracomment>%1 is an option&apos;s name (&quot;pdf&quot;)</extracomment>
        <translation>--check och --%1 kan inte användas tillsammans: --check skriver bara ut vad kontrollen finner</translation>
    </message>
    <message>
        <source>--movement and --title cannot be used together: a movement file has no title</source>
        <translation>--movement och --title kan inte användas tillsammans: en schemafil har ingen titel</translation>
    </message>
    <message>
        <source>--%1 is for %2, not %3</source>
        <extracomment>%1 an option&apos;s name (&quot;rounds&quot;), %2 the commands that take it (&quot;howell and mitchell&quot;), %3 the command given</extracomment>
        <translation>--%1 är för %2, inte %3</translation>
    </message>
    <message>
        <source>--movement and --%1 cannot be used together: --movement writes the movement file and prints nothing</source>
        <extracomment>%1 is an option&apos;s name (&quot;tables&quot;)</extracomment>
        <translation>--movement och --%1 kan inte användas tillsammans: --movement skriver schemafilen och skriver inte ut något</translation>
    </message>
    <message>
        <source>--changed-from needs the movement file as first printed</source>
        <translation>--changed-from behöver schemafilen som den först skrevs ut</translation>
    </message>
    <message>
        <source>--changed-from and --%1 cannot be used together: --changed-from prints the cards that differ and a new master sheet</source>
        <extracomment>%1 is an option&apos;s name (&quot;tables&quot;)</extracomment>
        <translation>--changed-from och --%1 kan inte användas tillsammans: --changed-from skriver ut korten som skiljer sig och en ny översikt</translation>
    </message>
    <message>
        <source>--single and --%1 cannot be used together: choose one</source>
        <extracomment>%1 is an option&apos;s name (&quot;tables&quot;)</extracomment>
        <translation>--single och --%1 kan inte användas tillsammans: välj en</translation>
    </message>
    <message>
        <source>%1 needs a list, as 3,5-7</source>
        <extracomment>%1 is the option (&quot;--tables&quot;)</extracomment>
        <translation>%1 behöver en lista, som 3,5-7</translation>
    </message>
    <message>
        <source>--pdf and --printer cannot be used together: choose one</source>
        <translation>--pdf och --printer kan inte användas tillsammans: välj en</translation>
    </message>
    <message>
        <source>--pdf needs a file name</source>
        <translation>--pdf behöver ett filnamn</translation>
    </message>
    <message>
        <source>--printer needs a printer name (see ostrana --list-printers)</source>
        <translation>--printer behöver ett skrivarnamn (se ostrana --list-printers)</translation>
    </message>
    <message>
        <source>unknown paper %1: use %2</source>
        <extracomment>%1 the paper given, %2 the papers Ostrana knows (&quot;A4, Letter or Legal&quot;)</extracomment>
        <translation>okänt papper %1: använd %2</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <extracomment>%1 is an option&apos;s name (&quot;pdf&quot;)</extracomment>
        <translation>--%1 anges mer än en gång</translation>
    </message>
    <message>
        <source>--list-printers takes no other arguments</source>
        <translation>--list-printers tar inga andra argument</translation>
    </message>
    <message>
        <source>movements takes no other arguments</source>
        <translation>movements tar inga andra argument</translation>
    </message>
    <message>
        <source>nothing to do: give howell TABLES, mitchell TABLES or movement FILE (see ostrana --help)</source>
        <extracomment>The commands and their operands are written as the command line takes them</extracomment>
        <translation>inget att göra: ange howell TABLES, mitchell TABLES eller movement FILE (se ostrana --help)</translation>
    </message>
    <message>
        <source>unknown command %1: use howell, mitchell or movement</source>
        <translation>okänt kommando %1: använd howell, mitchell eller movement</translation>
    </message>
    <message>
        <source>%1 needs a movement file (see ostrana --help)</source>
        <extracomment>%1 the command (&quot;howell&quot;), %2 the numbers of tables it takes</extracomment>
        <translation>%1 behöver en schemafil (se ostrana --help)</translation>
    </message>
    <message>
        <source>%1 needs the number of tables: %2</source>
        <translation>%1 behöver antalet bord: %2</translation>
    </message>
    <message>
        <source>unexpected argument %1 after %2 %3</source>
        <extracomment>%1 the argument, %2 the command, %3 its operand (&quot;howell 7&quot;)</extracomment>
        <translation>oväntat argument %1 efter %2 %3</translation>
    </message>
    <message>
        <source>--names needs the file of the pairs&apos; names</source>
        <translation>--names behöver filen med parens namn</translation>
    </message>
    <message>
        <source>--%1 is for the guides: give --guides too</source>
        <extracomment>%1 is an option&apos;s name (&quot;names&quot;)</extracomment>
        <translation>--%1 är för guiderna: ange även --guides</translation>
    </message>
    <message>
        <source>cannot write %1 to standard output: it is the movement file being read</source>
        <extracomment>%1 what would be written (&quot;the PDF&quot;, &quot;the movement&quot;)</extracomment>
        <translation>kan inte skriva %1 till standard ut: det är schemafilen som läses</translation>
    </message>
    <message>
        <source>cannot write %1: it is the movement file being read; give the %2 another name</source>
        <translation>kan inte skriva %1: det är schemafilen som läses; ge %2 ett annat namn</translation>
    </message>
    <message>
        <source>standard output is a terminal: give --pdf a file name, or send standard output to a file or a program</source>
        <translation>standard ut är en terminal: ge --pdf ett filnamn, eller skicka standard ut till en fil eller ett program</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>did not understand the request (bad request)</source>
        <translation>förstod inte begäran (bad request)</translation>
    </message>
    <message>
        <source>does not let this user print (forbidden)</source>
        <translation>låter inte denna användare skriva ut (forbidden)</translation>
    </message>
    <message>
        <source>asks who is printing, which this program cannot prove (not authenticated)</source>
        <translation>frågar vem som skriver ut, vilket detta program inte kan bevisa (not authenticated)</translation>
    </message>
    <message>
        <source>does not let this user do that (not authorized)</source>
        <translation>låter inte denna användare göra det (not authorized)</translation>
    </message>
    <message>
        <source>cannot do that (not possible)</source>
        <translation>kan inte göra det (not possible)</translation>
    </message>
    <message>
        <source>gave up waiting for the rest of the request (timeout)</source>
        <translation>slutade vänta på resten av begäran (timeout)</translation>
    </message>
    <message>
        <source>has no such printer (not found)</source>
        <translation>har ingen sådan skrivare (not found)</translation>
    </message>
    <message>
        <source>no longer has that printer (gone)</source>
        <translation>har inte längre den skrivaren (gone)</translation>
    </message>
    <message>
        <source>cannot take a job this large (request too large)</source>
        <translation>kan inte ta emot ett så stort jobb (request too large)</translation>
    </message>
    <message>
        <source>cannot take a value this long (value too long)</source>
        <translation>kan inte ta emot ett så långt värde (value too long)</translation>
    </message>
    <message>
        <source>does not take PDF documents (document format not supported)</source>
        <translation>tar inte emot PDF-dokument (document format not supported)</translation>
    </message>
    <message>
        <source>does not take the job&apos;s settings (attributes not supported)</source>
        <translation>tar inte emot jobbets inställningar (attributes not supported)</translation>
    </message>
    <message>
        <source>does not take the printer&apos;s address (URI scheme not supported)</source>
        <translation>tar inte emot skrivarens adress (URI scheme not supported)</translation>
    </message>
    <message>
        <source>does not take the request&apos;s character set (charset not supported)</source>
        <translation>tar inte emot begärans teckenuppsättning (charset not supported)</translation>
    </message>
    <message>
        <source>finds the job&apos;s settings in conflict (conflicting attributes)</source>
        <translation>finner att jobbets inställningar står i konflikt (conflicting attributes)</translation>
    </message>
    <message>
        <source>does not take compressed documents (compression not supported)</source>
        <translation>tar inte emot komprimerade dokument (compression not supported)</translation>
    </message>
    <message>
        <source>could not uncompress the document (compression error)</source>
        <translation>kunde inte packa upp dokumentet (compression error)</translation>
    </message>
    <message>
        <source>could not read the document (document format error)</source>
        <translation>kunde inte läsa dokumentet (document format error)</translation>
    </message>
    <message>
        <source>could not fetch the document (document access error)</source>
        <translation>kunde inte hämta dokumentet (document access error)</translation>
    </message>
    <message>
        <source>failed inside (internal error)</source>
        <translation>fick ett internt fel (internal error)</translation>
    </message>
    <message>
        <source>does not do what this program asked (operation not supported)</source>
        <translation>gör inte det som detta program bad om (operation not supported)</translation>
    </message>
    <message>
        <source>is not available now (service unavailable)</source>
        <translation>är inte tillgänglig nu (service unavailable)</translation>
    </message>
    <message>
        <source>does not speak this program&apos;s version of IPP (version not supported)</source>
        <translation>talar inte detta programs version av IPP (version not supported)</translation>
    </message>
    <message>
        <source>reports a fault in the printer (device error)</source>
        <translation>rapporterar ett fel i skrivaren (device error)</translation>
    </message>
    <message>
        <source>had a passing fault: try again (temporary error)</source>
        <translation>hade ett tillfälligt fel: försök igen (temporary error)</translation>
    </message>
    <message>
        <source>says the printer does not take jobs now (not accepting jobs)</source>
        <translation>säger att skrivaren inte tar emot jobb nu (not accepting jobs)</translation>
    </message>
    <message>
        <source>is busy: try again later (busy)</source>
        <translation>är upptagen: försök igen senare (busy)</translation>
    </message>
    <message>
        <source>canceled the job (job canceled)</source>
        <translation>avbröt jobbet (job canceled)</translation>
    </message>
    <message>
        <source>does not take jobs of several documents (multiple documents not supported)</source>
        <translation>tar inte emot jobb med flera dokument (multiple documents not supported)</translation>
    </message>
    <message>
        <source>says the printer is switched off (printer deactivated)</source>
        <translation>säger att skrivaren är avstängd (printer deactivated)</translation>
    </message>
    <message>
        <source>has too many jobs to take one more (too many jobs)</source>
        <translation>har för många jobb för att ta emot ett till (too many jobs)</translation>
    </message>
    <message>
        <source>has too many documents to take one more (too many documents)</source>
        <translation>har för många dokument för att ta emot ett till (too many documents)</translation>
    </message>
    <message>
        <source>did not understand the request (HTTP 400)</source>
        <translation>förstod inte begäran (HTTP 400)</translation>
    </message>
    <message>
        <source>asks for a password, which this program cannot give</source>
        <translation>ber om ett lösenord, som detta program inte kan ge</translation>
    </message>
    <message>
        <source>does not let this computer print</source>
        <translation>låter inte denna dator skriva ut</translation>
    </message>
    <message>
        <source>has no print service at that address (HTTP 404)</source>
        <translation>har ingen utskriftstjänst på den adressen (HTTP 404)</translation>
    </message>
    <message>
        <source>does not take print requests (HTTP 405)</source>
        <translation>tar inte emot utskriftsbegäranden (HTTP 405)</translation>
    </message>
    <message>
        <source>cannot take a job this large (HTTP 413)</source>
        <translation>kan inte ta emot ett så stort jobb (HTTP 413)</translation>
    </message>
    <message>
        <source>takes only encrypted connections, which this program cannot make</source>
        <translation>tar bara emot krypterade anslutningar, som detta program inte kan göra</translation>
    </message>
    <message>
        <source>failed inside (internal error, HTTP 500)</source>
        <translation>fick ett internt fel (internal error, HTTP 500)</translation>
    </message>
    <message>
        <source>does not take print requests (HTTP 501)</source>
        <translation>tar inte emot utskriftsbegäranden (HTTP 501)</translation>
    </message>
    <message>
        <source>could not reach the print server behind it (HTTP 502)</source>
        <translation>kunde inte nå utskriftsservern bakom den (HTTP 502)</translation>
    </message>
    <message>
        <source>is busy or not available now (HTTP 503)</source>
        <translation>är upptagen eller inte tillgänglig nu (HTTP 503)</translation>
    </message>
    <message>
        <source>could not reach the print server behind it in time (HTTP 504)</source>
        <translation>kunde inte nå utskriftsservern bakom den i tid (HTTP 504)</translation>
    </message>
    <message>
        <source>refused the request (%1)</source>
        <extracomment>After &quot;The print server at HOST &quot;; %1 is the status (&quot;IPP status 0x0420&quot;)</extracomment>
        <translation>avvisade begäran (%1)</translation>
    </message>
    <message>
        <source>failed (%1)</source>
        <translation>misslyckades (%1)</translation>
    </message>
    <message>
        <source>answered with a status this program does not know (%1)</source>
        <translation>svarade med en status som detta program inte känner till (%1)</translation>
    </message>
    <message>
        <source>sent this program to another address (a redirect, %1), which it does not follow</source>
        <translation>skickade detta program till en annan adress (en omdirigering, %1), som det inte följer</translation>
    </message>
    <message>
        <source>answered without a print server&apos;s reply (%1)</source>
        <translation>svarade utan ett svar från en utskriftsserver (%1)</translation>
    </message>
    <message>
        <source>The print server at %1 %2</source>
        <extracomment>%1 is the print server&apos;s address, %2 what it did (&quot;does not answer&quot;)</extracomment>
        <translation>Utskriftsservern på %1 %2</translation>
    </message>
    <message>
        <source>No print server is running at %1</source>
        <translation>Ingen utskriftsserver körs på %1</translation>
    </message>
    <message>
        <source>The print server is set to %1, whose port %2 is not a port number (1 to 65535)</source>
        <extracomment>%1 is the print server&apos;s address, %2 the port it gives</extracomment>
        <translation>Utskriftsservern är inställd på %1, vars port %2 inte är ett portnummer (1 till 65535)</translation>
    </message>
    <message>
        <source>%1 sent to %2, but the print server did not confirm it: look at the queue before printing again</source>
        <extracomment>%1 is what was sent (&quot;14 cards&quot;, &quot;Guides&quot;), %2 the printer&apos;s name</extracomment>
        <translation>%1 skickat till %2, men utskriftsservern bekräftade det inte: titta i kön innan du skriver ut igen</translation>
    </message>
    <message>
        <source>The cards could not be made because of a fault in this program</source>
        <translation>Korten kunde inte göras på grund av ett fel i detta program</translation>
    </message>
    <message>
        <source>There was not enough memory to make the cards</source>
        <translation>Det fanns inte tillräckligt med minne för att göra korten</translation>
    </message>
    <message>
        <source>does not answer</source>
        <extracomment>After &quot;The print server at HOST &quot;</extracomment>
        <translation>svarar inte</translation>
    </message>
    <message>
        <source>closed the connection</source>
        <translation>stängde anslutningen</translation>
    </message>
    <message>
        <source>answered with something that is not a print server&apos;s reply</source>
        <translation>svarade med något som inte är ett svar från en utskriftsserver</translation>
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
        <translation>Utskrift är inställd på att bara använda krypterade anslutningar, som detta program inte kan göra</translation>
    </message>
    <message>
        <source>Cannot write the PDF to standard output: %1</source>
        <extracomment>%1 why the PDF was not written (&quot;Broken pipe&quot;)</extracomment>
        <translation>Kan inte skriva PDF-filen till standard ut: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 the file&apos;s path, in quotes, %2 why it was not written</extracomment>
        <translation>Kan inte skriva %1: %2</translation>
    </message>
    <message>
        <source>font &quot;%1&quot; is not installed and &quot;%2&quot; stands in for it, so texts may not fit the cards as designed; install the package fonts-liberation2</source>
        <extracomment>%1 the font the cards are set in, %2 the one that stands in for it</extracomment>
        <translation>typsnittet &quot;%1&quot; är inte installerat och &quot;%2&quot; används i stället, så texterna kanske inte passar korten som tänkt; installera paketet fonts-liberation2</translation>
    </message>
    <message>
        <source>no printer is named %1: there are no printers</source>
        <extracomment>%1 is the printer&apos;s name as given</extracomment>
        <translation>ingen skrivare heter %1: det finns inga skrivare</translation>
    </message>
    <message>
        <source>no printer is named %1 (see ostrana --list-printers)</source>
        <translation>ingen skrivare heter %1 (se ostrana --list-printers)</translation>
    </message>
    <message>
        <source>the printer %1&apos;s paper (%2 x %3 mm) is smaller than A6</source>
        <extracomment>%1 the printer&apos;s name, %2 and %3 its paper&apos;s width and height in millimetres</extracomment>
        <translation>papperet i skrivaren %1 (%2 x %3 mm) är mindre än A6</translation>
    </message>
    <message>
        <source>the printer %1 does not take %2 paper</source>
        <extracomment>%1 the printer&apos;s name, %2 the paper (&quot;A4&quot;)</extracomment>
        <translation>skrivaren %1 tar inte %2-papper</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it is a folder; give the %1 a file name</source>
        <extracomment>Why a file cannot be written, after &quot;cannot write PATH: &quot;; %1 is what it holds (&quot;PDF&quot;, &quot;movement file&quot;)</extracomment>
        <translation>det är en mapp; ge %1 ett filnamn</translation>
    </message>
    <message>
        <source>it is not a regular file; give the %1 a file name</source>
        <translation>det är inte en vanlig fil; ge %1 ett filnamn</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <extracomment>%1 is the folder&apos;s path</extracomment>
        <translation>mappen %1 finns inte</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <extracomment>%1 is a path that should be a folder</extracomment>
        <translation>%1 är inte en mapp</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>filen är skrivskyddad</translation>
    </message>
    <message>
        <source>the folder %1 is not writable</source>
        <translation>det går inte att skriva i mappen %1</translation>
    </message>
    <message>
        <source>the %1 could not be written</source>
        <translation>%1 kunde inte skrivas</translation>
    </message>
    <message>
        <source>the %1 could not be written completely</source>
        <translation>%1 kunde inte skrivas helt</translation>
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
            <numerusform>%n Ö-V-par</numerusform>
            <numerusform>%n Ö-V-par</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 N/S and %2 E/W pairs</source>
        <extracomment>The pairs of a two-winner section, neither count 1: %1 the N/S pairs, %2 the E/W pairs</extracomment>
        <translation>%1 N-S- och %2 Ö-V-par</translation>
    </message>
    <message numerus="yes">
        <source>%n tables</source>
        <translation>
            <numerusform>%n bord</numerusform>
            <numerusform>%n bord</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rounds</source>
        <translation>
            <numerusform>%n rond</numerusform>
            <numerusform>%n ronder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n boards</source>
        <translation>
            <numerusform>%n bricka</numerusform>
            <numerusform>%n brickor</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, one winner; %2, %3, %4.</source>
        <extracomment>%1 the pairs counted (&quot;5 pairs&quot;), %2 the tables, %3 the rounds, %4 the boards, each counted</extracomment>
        <translation>%1, en segrare; %2, %3, %4.</translation>
    </message>
    <message>
        <source>%1, two winners; %2, %3, %4.</source>
        <extracomment>%1 the pairs of both lines (&quot;9 N/S and 9 E/W pairs&quot;), %2 the tables, %3 the rounds, %4 the boards, each counted</extracomment>
        <translation>%1, två segrare; %2, %3, %4.</translation>
    </message>
    <message>
        <source>One winner, inferred: no pair number sits N/S at one table and E/W at another in the same round.</source>
        <translation>En segrare, härlett: inget parnummer sitter N-S vid ett bord och Ö-V vid ett annat i samma rond.</translation>
    </message>
    <message>
        <source>Two winners, inferred: N/S and E/W are numbered apart (pair %1 plays pair %1 at table %2 in round %3).</source>
        <extracomment>%1 a pair number that both lines have, %2 a table, %3 a round</extracomment>
        <translation>Två segrare, härlett: N-S och Ö-V är numrerade var för sig (par %1 spelar mot par %1 vid bord %2 i rond %3).</translation>
    </message>
    <message>
        <source>Two winners, inferred: N/S and E/W are numbered apart (pair %1 is N/S at table %2 and E/W at table %3 in round %4).</source>
        <extracomment>%1 a pair number that both lines have, %2 and %3 tables, %4 a round</extracomment>
        <translation>Två segrare, härlett: N-S och Ö-V är numrerade var för sig (par %1 är N-S vid bord %2 och Ö-V vid bord %3 i rond %4).</translation>
    </message>
    <message>
        <source>Nobody sits at table %1 in any round: it has no card.</source>
        <extracomment>%1 a table number</extracomment>
        <translation>Ingen sitter vid bord %1 i någon rond: det har inget kort.</translation>
    </message>
    <message>
        <source>Nobody sits at tables %1 in any round: they have no cards.</source>
        <extracomment>%1 the table numbers listed (&quot;2 and 5&quot;)</extracomment>
        <translation>Ingen sitter vid bord %1 i någon rond: de har inga kort.</translation>
    </message>
    <message>
        <source>No pair plays.</source>
        <translation>Inget par spelar.</translation>
    </message>
    <message>
        <source>Every pair meets the other.</source>
        <translation>Varje par möter det andra.</translation>
    </message>
    <message>
        <source>No pair meets the other.</source>
        <translation>Inget par möter det andra.</translation>
    </message>
    <message>
        <source>Every pair meets the pair of the other line.</source>
        <translation>Varje par möter paret i den andra riktningen.</translation>
    </message>
    <message>
        <source>No pair meets the pair of the other line.</source>
        <translation>Inget par möter paret i den andra riktningen.</translation>
    </message>
    <message numerus="yes">
        <source>Every pair meets all %n others.</source>
        <extracomment>Every pair of a one-winner section meets all %n other pairs (at least 2)</extracomment>
        <translation>
            <numerusform>Varje par möter alla %n andra.</numerusform>
            <numerusform>Varje par möter alla %n andra.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every pair meets all %n pairs of the other line.</source>
        <extracomment>In a two-winner section (at least 2)</extracomment>
        <translation>
            <numerusform>Varje par möter alla %n par i den andra riktningen.</numerusform>
            <numerusform>Varje par möter alla %n par i den andra riktningen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every pair meets %1 of the %n others.</source>
        <extracomment>%1 the pairs each pair meets, of %n it could meet (at least 2)</extracomment>
        <translation>
            <numerusform>Varje par möter %1 av de %n andra.</numerusform>
            <numerusform>Varje par möter %1 av de %n andra.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every pair meets %1 of the %n pairs of the other line.</source>
        <extracomment>%1 the pairs each pair meets, of %n it could meet (at least 2)</extracomment>
        <translation>
            <numerusform>Varje par möter %1 av de %n paren i den andra riktningen.</numerusform>
            <numerusform>Varje par möter %1 av de %n paren i den andra riktningen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Opponents met by each pair:</source>
        <extracomment>Followed by each pair with its count of opponents in brackets: &quot;1 (4), 2 (3).&quot;</extracomment>
        <translation>Motståndare som varje par möter:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>One item of a list: %1 a pair, a meeting or boards, %2 what is told of it (a count, its rounds, its boards)</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 v %2</source>
        <extracomment>Two pairs that meet: &quot;3 v 5&quot;, &quot;3 N/S v 5 E/W&quot;</extracomment>
        <translation>%1 mot %2</translation>
    </message>
    <message>
        <source>No two pairs meet more than once.</source>
        <translation>Inga två par möts mer än en gång.</translation>
    </message>
    <message>
        <source>Pairs that meet more than once:</source>
        <extracomment>Followed by the meetings: &quot;1 v 2 (rounds 1 and 3).&quot;</extracomment>
        <translation>Par som möts mer än en gång:</translation>
    </message>
    <message numerus="yes">
        <source>rounds %1</source>
        <extracomment>In the middle of a sentence: %1 the round numbers listed (&quot;1 and 3&quot;), %n how many</extracomment>
        <translation>
            <numerusform>rond %1</numerusform>
            <numerusform>ronderna %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>boards %1</source>
        <extracomment>In the middle of a sentence: %1 the boards (&quot;5-6, 9&quot;), %n how many boards</extracomment>
        <translation>
            <numerusform>bricka %1</numerusform>
            <numerusform>brickorna %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 meetings</source>
        <extracomment>%1 the count written with its thousands set apart (&quot;1,225&quot;); the form is chosen by the count</extracomment>
        <translation>
            <numerusform>%1 möte</numerusform>
            <numerusform>%1 möten</numerusform>
        </translation>
    </message>
    <message>
        <source>No two pairs to meet.</source>
        <translation>Inga två par ska mötas.</translation>
    </message>
    <message>
        <source>Every N/S pair meets every E/W pair.</source>
        <translation>Varje N-S-par möter varje Ö-V-par.</translation>
    </message>
    <message>
        <source>Every two pairs meet.</source>
        <translation>Varje två par möts.</translation>
    </message>
    <message>
        <source>Meetings that never happen (%1):</source>
        <extracomment>%1 how many; followed by the meetings listed (&quot;1 v 2, 3 v 4.&quot;)</extracomment>
        <translation>Möten som aldrig äger rum (%1):</translation>
    </message>
    <message>
        <source>Pairs of one line never meet, as in a Mitchell: %1 among the %2 that stay at their tables and %3 among the %4 that move.</source>
        <extracomment>%1 the meetings counted (&quot;21 meetings&quot;), %2 the pairs counted (&quot;7 pairs&quot;), %3 a number of meetings, %4 a number of pairs</extracomment>
        <translation>Par i samma riktning möts aldrig, som i en Mitchell: %1 bland de %2 som sitter still och %3 bland de %4 som flyttar.</translation>
    </message>
    <message>
        <source>Pairs of one line never meet, as in a Mitchell: %1 among the %2 that stay at their tables and %3 among the %4 that move; other meetings that never happen (%5):</source>
        <extracomment>As the sentence before, then %5 how many other meetings never happen; followed by them listed</extracomment>
        <translation>Par i samma riktning möts aldrig, som i en Mitchell: %1 bland de %2 som sitter still och %3 bland de %4 som flyttar; andra möten som aldrig äger rum (%5):</translation>
    </message>
    <message>
        <source>No board is played.</source>
        <translation>Ingen bricka spelas.</translation>
    </message>
    <message>
        <source>Every board is played %1.</source>
        <extracomment>%1 &quot;once&quot;, &quot;twice&quot; or &quot;3 times&quot;</extracomment>
        <translation>Varje bricka spelas %1.</translation>
    </message>
    <message>
        <source>Times each board is played:</source>
        <extracomment>Followed by boards with their plays in brackets: &quot;1-4 (3), 5 (2).&quot;</extracomment>
        <translation>Antal gånger varje bricka spelas:</translation>
    </message>
    <message>
        <source>Board %1 is played more times than the rest.</source>
        <translation>Bricka %1 spelas fler gånger än resten.</translation>
    </message>
    <message>
        <source>Board %1 is played fewer times than the rest.</source>
        <translation>Bricka %1 spelas färre gånger än resten.</translation>
    </message>
    <message>
        <source>Boards played more times than the rest:</source>
        <extracomment>Followed by the boards: &quot;1-4, 9.&quot;</extracomment>
        <translation>Brickor som spelas fler gånger än resten:</translation>
    </message>
    <message>
        <source>Boards played fewer times than the rest:</source>
        <extracomment>Followed by the boards: &quot;1-4, 9.&quot;</extracomment>
        <translation>Brickor som spelas färre gånger än resten:</translation>
    </message>
    <message>
        <source>No pair plays a board more than once.</source>
        <translation>Inget par spelar en bricka mer än en gång.</translation>
    </message>
    <message>
        <source>Pairs that play a board more than once:</source>
        <extracomment>Followed by the pairs with the boards in brackets: &quot;3 (board 7).&quot;</extracomment>
        <translation>Par som spelar en bricka mer än en gång:</translation>
    </message>
    <message>
        <source>Round %1:</source>
        <extracomment>Followed by the round&apos;s facts, apart by semicolons: &quot;Round 2: board 7 on the stand; pair 4 sits out.&quot;</extracomment>
        <translation>Rond %1:</translation>
    </message>
    <message>
        <source>nobody plays</source>
        <extracomment>A fact of a round, after &quot;Round 2:&quot;</extracomment>
        <translation>ingen spelar</translation>
    </message>
    <message>
        <source>%1 shared by tables %2</source>
        <extracomment>A fact of a round, after &quot;Round 2:&quot;: %1 the boards (&quot;boards 5-6&quot;), %2 the tables listed (&quot;1 and 3&quot;)</extracomment>
        <translation>%1 delas av bord %2</translation>
    </message>
    <message>
        <source>%1 on the stand</source>
        <extracomment>A fact of a round, after &quot;Round 2:&quot;: %1 the boards (&quot;board 7&quot;)</extracomment>
        <translation>%1 på vilobordet</translation>
    </message>
    <message numerus="yes">
        <source>pairs %1 sit out</source>
        <extracomment>A fact of a round, after &quot;Round 2:&quot;: %1 the pairs listed (&quot;4 and 5&quot;), %n how many</extracomment>
        <translation>
            <numerusform>par %1 står över</numerusform>
            <numerusform>paren %1 står över</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody plays in %1.</source>
        <extracomment>%1 the rounds (&quot;round 4&quot;, &quot;rounds 4 and 5&quot;)</extracomment>
        <translation>Ingen spelar i %1.</translation>
    </message>
    <message>
        <source>Tables %1 share their boards in every round.</source>
        <extracomment>%1 the tables listed (&quot;1 and 3&quot;)</extracomment>
        <translation>Bord %1 delar sina brickor i varje rond.</translation>
    </message>
    <message>
        <source>Tables %1 share their boards in every round played.</source>
        <extracomment>%1 the tables listed (&quot;1 and 3&quot;); some rounds nobody plays</extracomment>
        <translation>Bord %1 delar sina brickor i varje rond som spelas.</translation>
    </message>
    <message>
        <source>Boards shared:</source>
        <extracomment>Followed by the boards shared: &quot;5-6 by tables 1 and 3 in round 2.&quot;</extracomment>
        <translation>Delade brickor:</translation>
    </message>
    <message>
        <source>%1 by tables %2 in round %3</source>
        <extracomment>An item after &quot;Boards shared:&quot;: %1 the boards (&quot;5-6&quot;), %2 the tables listed, %3 a round</extracomment>
        <translation>%1 av bord %2 i rond %3</translation>
    </message>
    <message>
        <source>Boards rest on the stand in every round.</source>
        <translation>Brickor vilar på vilobordet i varje rond.</translation>
    </message>
    <message>
        <source>Boards rest on the stand in every round played.</source>
        <translation>Brickor vilar på vilobordet i varje rond som spelas.</translation>
    </message>
    <message>
        <source>Boards rest on the stand in %1.</source>
        <extracomment>%1 the rounds (&quot;round 2&quot;, &quot;rounds 1 and 3&quot;)</extracomment>
        <translation>Brickor vilar på vilobordet i %1.</translation>
    </message>
    <message>
        <source>Pairs that sit out:</source>
        <extracomment>Followed by the pairs with their rounds in brackets: &quot;4 (round 2), 5 (rounds 1 and 3).&quot;</extracomment>
        <translation>Par som står över:</translation>
    </message>
    <message>
        <source>Pairs that are never compared and cannot be ranked against each other (%1):</source>
        <extracomment>%1 how many; followed by the two pairs of each (&quot;1 and 2, 3 and 4.&quot;)</extracomment>
        <translation>Par som aldrig jämförs och inte kan rangordnas mot varandra (%1):</translation>
    </message>
    <message>
        <source>No two pairs to compare.</source>
        <translation>Inga två par att jämföra.</translation>
    </message>
    <message>
        <source>No two pairs of a line to compare.</source>
        <translation>Inga två par i samma riktning att jämföra.</translation>
    </message>
    <message numerus="yes">
        <source>Every two pairs are compared on %n boards.</source>
        <translation>
            <numerusform>Varje två par jämförs på %n bricka.</numerusform>
            <numerusform>Varje två par jämförs på %n brickor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every two pairs of a line are compared on %n boards.</source>
        <translation>
            <numerusform>Varje två par i samma riktning jämförs på %n bricka.</numerusform>
            <numerusform>Varje två par i samma riktning jämförs på %n brickor.</numerusform>
        </translation>
    </message>
    <message>
        <source>Two pairs are compared on %1 to %2 boards.</source>
        <extracomment>%1 the fewest boards two pairs are compared on, %2 the most</extracomment>
        <translation>Två par jämförs på %1 till %2 brickor.</translation>
    </message>
    <message>
        <source>Two pairs of a line are compared on %1 to %2 boards.</source>
        <extracomment>%1 the fewest boards two pairs of a line are compared on, %2 the most</extracomment>
        <translation>Två par i samma riktning jämförs på %1 till %2 brickor.</translation>
    </message>
    <message numerus="yes">
        <source>and %1 more</source>
        <extracomment>At the end of a list cut short: %1 how many more (with thousands set apart: &quot;497,482&quot;)</extracomment>
        <translation>
            <numerusform>och %1 till</numerusform>
            <numerusform>och %1 till</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>Round</source>
        <extracomment>A guide card&apos;s column head: the round&apos;s number below it</extracomment>
        <translation>Rond</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>A guide card&apos;s column head: the table the pair plays at</extracomment>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Seat</source>
        <extracomment>A guide card&apos;s column head: N/S or E/W below it</extracomment>
        <translation>Riktning</translation>
    </message>
    <message>
        <source>Against</source>
        <extracomment>A guide card&apos;s column head: the opponents&apos; pair number below it</extracomment>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Boards</source>
        <extracomment>A guide card&apos;s column head: the boards played (&quot;1-3&quot;) below it</extracomment>
        <translation>Brickor</translation>
    </message>
    <message>
        <source>Pair %1</source>
        <extracomment>A guide card&apos;s heading, and a sit-out on the master sheet: %1 is &quot;7&quot; or &quot;7 N/S&quot;</extracomment>
        <translation>Par %1</translation>
    </message>
    <message>
        <source>Sit out</source>
        <extracomment>A guide card&apos;s row for a round the pair does not play</extracomment>
        <translation>Stå över</translation>
    </message>
    <message>
        <source>%1 Relay</source>
        <extracomment>%1 the boards (&quot;1-3&quot;), shared with another table in the round</extracomment>
        <translation>%1 relä</translation>
    </message>
    <message>
        <source>Relay</source>
        <extracomment>Under a round&apos;s number on the master sheet: some of its boards are shared</extracomment>
        <translation>Relä</translation>
    </message>
    <message>
        <source>Master Sheet: %1, pairs N/S v E/W</source>
        <extracomment>Under the master sheet&apos;s title: %1 is the rounds (&quot;7 rounds&quot;); the cells give the N/S pair, then the E/W pair</extracomment>
        <translation>Översikt: %1, par N-S mot Ö-V</translation>
    </message>
    <message>
        <source>Master Sheet: %1 of %2, pairs N/S v E/W</source>
        <extracomment>The same where every table plays one number of boards: %2 is &quot;3 boards&quot;</extracomment>
        <translation>Översikt: %1 à %2, par N-S mot Ö-V</translation>
    </message>
    <message numerus="yes">
        <source>%n rounds</source>
        <translation>
            <numerusform>%n rond</numerusform>
            <numerusform>%n ronder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n boards</source>
        <translation>
            <numerusform>%n bricka</numerusform>
            <numerusform>%n brickor</numerusform>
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
        <translation>Vilobord</translation>
    </message>
    <message>
        <source>Proof</source>
        <extracomment>The heading of the master sheet&apos;s statements that the movement holds</extracomment>
        <translation>Kontroll</translation>
    </message>
    <message>
        <source>%1 v %2</source>
        <extracomment>A master sheet cell: %1 the N/S pair&apos;s number, %2 the E/W pair&apos;s (&quot;3 v 10&quot;)</extracomment>
        <translation>%1 mot %2</translation>
    </message>
    <message>
        <source>sits out</source>
        <extracomment>Under &quot;Pair 7&quot; in a master sheet cell: the pair waits this round</extracomment>
        <translation>står över</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>A master sheet over several pages: %1 this page, %2 the pages</extracomment>
        <translation>Sida %1 av %2</translation>
    </message>
    <message>
        <source>Page %1 of %2: rounds %3 to %4, tables %5 to %6</source>
        <extracomment>The same for a page that holds part of the grid: its rounds %3 to %4, tables %5 to %6</extracomment>
        <translation>Sida %1 av %2: rond %3 till %4, bord %5 till %6</translation>
    </message>
    <message>
        <source>the guide card of %1 does not fit the page, even in %2-point type: its rounds are wider than the page</source>
        <extracomment>A refusal, one clause after &quot;ostrana: &quot;: %1 the pair (&quot;pair 5&quot;, &quot;pair 3 N/S&quot;), %2 the smallest size of type in points</extracomment>
        <translation>guidekortet för %1 får inte plats på sidan, inte ens med %2 punkters stil: dess ronder är bredare än sidan</translation>
    </message>
    <message>
        <source>the guide card of %1, %3 does not fit the page, even in %2-point type: its rounds are wider than the page</source>
        <extracomment>The same in a game of sections: %3 is &quot;Section B&quot;</extracomment>
        <translation>guidekortet för %1, %3 får inte plats på sidan, inte ens med %2 punkters stil: dess ronder är bredare än sidan</translation>
    </message>
    <message>
        <source>the guide card of %1 does not fit the page, even in %2-point type: its rounds are taller than the page</source>
        <translation>guidekortet för %1 får inte plats på sidan, inte ens med %2 punkters stil: dess ronder är högre än sidan</translation>
    </message>
    <message>
        <source>the guide card of %1, %3 does not fit the page, even in %2-point type: its rounds are taller than the page</source>
        <translation>guidekortet för %1, %3 får inte plats på sidan, inte ens med %2 punkters stil: dess ronder är högre än sidan</translation>
    </message>
    <message>
        <source>a pair</source>
        <extracomment>In &quot;the guide card of a pair does not fit the page&quot;, where no pair is named</extracomment>
        <translation>ett par</translation>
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
        <translation>Användning:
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

Utan argument öppnas fönstret. Med argument skrivs bordskorten ut utan fönster
och utan skärm: en sida per bord, samma kort som fönstret skriver ut med samma
inställningar. I fönstret visar Förhandsgranska den uppsättning som sidan
längst fram skriver ut (Howell, Mitchell eller spelschemat på sidan
Spelschema), och Förhandsgranska guider dess guider, med inställningarna som de
är när knappen trycks, på papperet i den aktuella skrivaren; förhandsgransk-
ningens utskriftsknapp skriver ut det som visas på den aktuella skrivaren.

Biblioteket av spelscheman: howell och mitchell gör de spelscheman som klubbar
spelar, listade av ostrana movements (namn, bord, par, ronder, brickor per rond,
segrare): Howell för 2 till 15 bord, Mitchell med två segrare för 3 till 30
bord, vart och ett med ett halvt bord, Mitchell med en segrare genom pilbyte,
hesitation-Mitchell och tävlingar med flera sektioner. Vart och ett kontrolleras
som en schemafil kontrolleras; --guides skriver ut dess guider och --movement
skriver dess fil. Howell för 2 till 7 bord och en Mitchell för 2 till 18 bord,
med högst --section och --single, skriver ut sina klassiska kort; varje annat
spelschema, och varje inställning som formar en Mitchell, skriver ut kort som
visar varje förflyttning: den som står över och brickor som inte spelas, en
pilbytesrond, ett hopp, ett relä, brickor som delas med vilka bord, brickor
till eller från vilobordet. Till exempel:
    ostrana howell 12 --pdf cards.pdf
    ostrana mitchell 7.5 --arrow-switch auto --guides --pdf kit.pdf
    ostrana mitchell 6.5 --hesitation --movement game.csv
    ostrana mitchell 7,8 --section A,B --pdf cards.pdf
  --cards classic|moves
                      de klassiska korten, där spelschemat har dem, eller de
                      kort som visar varje förflyttning

Howell-turnering:
  TABLES              %1;
                      flera, som 7,8, är sektionerna A, B, ... i en tävling
  --section TEXT      sektionernas bokstäver, en för varje, åtskilda med
                      kommatecken (A,B); högst %7 tecken var, i vilken skrift
                      som helst som ett installerat typsnitt kan skriva ut
  --rounds N          ronder att spela, från %2 till spelschemats högsta; färre
                      ger en trekvarts Howell, vars balans översikten visar
  --boards N          brickor per rond, från %3 till %4
                      Utan dem spelschemats egna tal:
%5  --guides            skriv ut tävlingsledarens guider i stället för
                      bordskorten: översikten över hela spelschemat med vart
                      brickorna går och vad kontrollen finner, sedan ett
                      guidekort med vägen för varje par
  --movement FILE     skriv spelschemat som CSV för ett räkneprogram i stället
                      för att skriva ut: en rubrikrad, sedan en rad för varje
                      rond och bord med kolumnerna round, table, ns_pair,
                      ew_pair, first_board, last_board och relay (1 eller 0);
                      paret som saknas vid ett halvt bord är 0. Filen ersätts
                      först när den är skriven hel; - skriver till
                      standard output. Inte med --pdf, --printer eller --paper.

Mitchell-turnering:
  TABLES              %6;
                      flera, som 7,8, är sektionerna A, B, ... i en tävling
  --section TEXT      sektionens bokstäver: högst %7 tecken i vilken skrift som
                      helst som ett installerat typsnitt kan skriva ut,
                      utskrivna med versaler; standard A; får vara tom
                      för en sektion; för flera, en för varje, åtskilda med
                      kommatecken (A,B)
  --single            skriv bara ut kortet för det sista bordet
  --guides            skriv ut tävlingsledarens guider för Mitchell med
                      %8 till %9 bord i stället för korten: översikten,
                      sedan ett guidekort för varje par i varje riktning
  --movement FILE     skriv spelschemat som en schemafil (se nedan) i stället
                      för att skriva ut
  --rounds N          ronder, från 1 till spelschemats egna: lika många som
                      bord, en färre med hopp, en fler vid hesitation
  --boards N          brickor per rond, från %3 till %4; standard %10
  --even skip|relay   vid ett jämnt antal bord: Ö-V-paren hoppar över ett bord
                      efter halva ronderna (skip, standard), eller bord 1 och
                      det sista delar brickor och ett set vilar på ett relä
                      mellan de två mittersta borden
  --missing ns|ew     paret som ett halvt bord saknar: N-S-paret vid det
                      högsta bordet (ns, standard), vars Ö-V-par står över där
                      i tur och ordning, eller det högsta Ö-V-paret (ew), vars
                      motståndare står över där det skulle vara; brickorna där
                      spelas inte och går vidare
  --arrow-switch ROUNDS|auto
                      en segrare: i dessa ronder (6,7) spelar N-S-paren Ö-V:s
                      kort; auto väljer de ronder som jämför alla par jämnast,
                      senare ronder vid lika
  --hesitation        hesitation-Mitchell för ett udda antal bord, ett halvt
                      bord inräknat: en segrare, en rond till

Schemafiler:
  movement FILE       läs en schemafil och skriv ut dess bordskort: ett för
                      varje bord i varje sektion, med bordets ronder och vart
                      dess par och brickor går sedan
  --guides            skriv i stället ut tävlingsledarens guider: en översikt
                      för varje sektion, sedan ett guidekort för varje par
  --title TEXT        det som står överst på kort och guider: högst %14 tecken
                      i vilken skrift som helst som ett installerat typsnitt
                      kan skriva ut; utan den filens namn utan mapp och
                      filändelse
  --encoding utf-8|windows-1250|latin-1
                      filens teckenkodning; utan den UTF-8 där filen är UTF-8,
                      annars Windows-1250 där dess bokstäver säger det, annars
                      Latin-1; kontrollen säger vilken som användes
  movement FILE --check
                      läs en schemafil och skriv ut vad kontrollen finner:
                      varje sektions par, bord, ronder och brickor, de par som
                      möts två gånger eller aldrig, hur ofta varje bricka
                      spelas, brickor som delas eller ligger på vilobordet,
                      par som står över, och på hur många brickor varje två
                      par jämförs
  movement FILE --movement FILE
                      läs en schemafil och skriv tillbaka den i Ostranas eget
                      format; - skriver den till standard output
  En schemafil är CSV med en rubrikrad. Dess kolumner, funna efter namn oavsett
  versaler och gemener och ordning: round, table, ns_pair, ew_pair, first_board
  och last_board eller boards (&quot;5-6;17-18&quot;), och section (upp till 3 tecken,
  standard A); andra läses inte. De namn som räkneprogram skriver läses också:
  RoundNumber, TableNumber, NSPair eller PairNS, EWPair eller PairEW,
  LowBoard(Number) och HighBoard(Number). Ett par 0 eller en tom cell är inget
  par. Till exempel:
    round,table,ns_pair,ew_pair,first_board,last_board
    1,1,1,2,1,3
    1,2,3,4,4,6
  En fil som inte är ett spelschema avvisas med en rad på standard error för
  varje problem, FILE:LINE: vad som är fel, och slutstatus 2.

När kvällen ändras (howell, mitchell och movement FILE):
  --absent PAIR@ROUNDS
                      paret är inte där i de ronderna: 7@1 (rond 1), 7@6-
                      (rond 6 till den sista), 7@1-2; i en sektion med två
                      segrare med sin riktning, 7NS eller 3EW; i ett
                      spelschema med flera sektioner med sektionen först,
                      B:7NS. Dess motståndare står över, brickorna vid det
                      bordet vilar och går vidare. Kan anges flera gånger
  --present PAIR@ROUNDS
                      paret är där i de ronderna: det tar platsen för det
                      halva bordets saknade par, eller platsen det lämnade.
                      Kan anges flera gånger
  --tables LIST       skriv bara ut bordskorten för dessa bord: 3,5-7
                      (B:3 för ett bord i sektion B)
  --pairs LIST        skriv bara ut guidekorten för dessa par: 3,5-7, eller
                      7NS,2EW i en sektion med två segrare; med --guides även
                      översikten
  --changed-from FILE skriv bara ut de bordskort och guidekort som skiljer sig
                      från dem för spelschemat i filen FILE (spelschemat som
                      det först skrevs ut, som --movement skrev det), med en
                      ny översikt
  Det ändrade spelschemat kontrolleras och skrivs ut som vilket annat som
  helst, och --movement skriver det, med ett par som inte är där som 0. Korten
  från mitchell visar då varje förflyttning, liksom de från howell med
  --absent eller --present.

Guidernas spelare:
  --names FILE        spelarnas namn för paren, en CSV-fil med kolumnerna
                      pair (eller PairNumber) och names (eller Name, eller
                      player1 och player2), section och line (NS eller EW) där
                      de behövs: på guidekorten under parets nummer, och en
                      startlista sorterad efter namn
  --large-print       guidekorten och startlistan med minst 30% större stil,
                      ett kort per halv sida

Utskrift:
  --pdf FILE          skriv korten till en PDF-fil; filen ersätts först när
                      hela jobbet är skrivet; - skriver PDF-filen till
                      standard output (inte en terminal)
  --printer NAME      skriv ut på denna skrivare (se --list-printers)
                      Utan någon av dem standardskrivaren.
  --paper SIZE        %11 (versaler eller gemener);
                      utan den skrivarens standard
  --language CODE     språket på de utskrivna sidorna, ett av
                      %15; utan den
                      skrivbordets språk där Ostrana har det, annars engelska

Övrigt:
  --list-printers     lista skrivarna, med standardskrivaren markerad
  --help              visa denna text
  --version           visa programmets version

Slutstatus:
  0  utskrivet
  1  skrivaren misslyckades, eller PDF- eller schemafilen kunde inte skrivas
  2  felaktig indata: inget skrivs ut och ingen fil skapas eller ändras

Typsnitt: korten sätts i %12 och %13. Där de saknas, installera
fonts-liberation2: dess Liberation Sans och Liberation Serif har samma mått,
så korten behåller sin layout.
</translation>
    </message>
    <message>
        <source>                      %1 tables: rounds %2 (%3 to %4), boards %5
</source>
        <extracomment>A line of --help under --rounds, kept at its indent: %1 the tables, %2 the rounds of the classic Howell, %3 to %4 the rounds it may play, %5 its boards a round</extracomment>
        <translation>                      %1 bord: ronder %2 (%3 till %4), brickor %5
</translation>
    </message>
    <message>
        <source>                      %1 to %2 tables: every round of the complete Howell
                        (%3 for %1 tables to %4 for %2), boards %5
</source>
        <extracomment>Two lines of --help under --rounds, kept at their indent: %1 to %2 the tables, %3 and %4 their rounds, %5 the boards a round</extracomment>
        <translation>                      %1 till %2 bord: varje rond i den kompletta Howell
                        (%3 för %1 bord till %4 för %2), brickor %5
</translation>
    </message>
</context>
<context>
    <name>Input</name>
    <message>
        <source>it is a pipe, a device or a socket, not a file</source>
        <extracomment>Why a file named on the command line or in the window cannot be read, after &quot;cannot read it: &quot;</extracomment>
        <translation>det är en pipe, en enhet eller en socket, inte en fil</translation>
    </message>
    <message>
        <source>%1: cannot read it: %2</source>
        <extracomment>%1 is the file as given (&quot;club.csv&quot;), %2 the system&apos;s words (&quot;Permission denied&quot;)</extracomment>
        <translation>%1: kan inte läsa den: %2</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>%1 Table</source>
        <extracomment>The title of a Howell&apos;s cards: %1 its tables (&quot;7&quot;, &quot;3½&quot;)</extracomment>
        <translation>%1 bord</translation>
    </message>
    <message>
        <source>%1 Table Howell Movement</source>
        <extracomment>The name of a set of Howell cards: %1 its tables (&quot;7&quot;, &quot;3½&quot;)</extracomment>
        <translation>Howell, %1 bord</translation>
    </message>
    <message>
        <source>%1 Table Mitchell Movement</source>
        <extracomment>The name of a set of Mitchell cards: %1 its tables</extracomment>
        <translation>Mitchell, %1 bord</translation>
    </message>
    <message>
        <source>%1 Table Howell</source>
        <extracomment>A movement of the library: %1 its tables (&quot;12&quot;, &quot;7½&quot;)</extracomment>
        <translation>Howell, %1 bord</translation>
    </message>
    <message>
        <source>%1 Table Mitchell</source>
        <extracomment>A movement of the library: %1 its tables (&quot;7&quot;, &quot;7½&quot;)</extracomment>
        <translation>Mitchell, %1 bord</translation>
    </message>
    <message>
        <source>%1 Table Mitchell (skip)</source>
        <extracomment>A Mitchell of an even number of tables in which the E/W pairs skip a table once</extracomment>
        <translation>Mitchell, %1 bord (hopp)</translation>
    </message>
    <message>
        <source>%1 Table Mitchell (relay)</source>
        <extracomment>A Mitchell of an even number of tables with a set of boards on a relay stand</extracomment>
        <translation>Mitchell, %1 bord (relä)</translation>
    </message>
    <message>
        <source>%1 Table Hesitation Mitchell</source>
        <extracomment>A movement of the library: %1 its tables (&quot;7&quot;, &quot;6½&quot;)</extracomment>
        <translation>Hesitation-Mitchell, %1 bord</translation>
    </message>
    <message>
        <source>The classic Howell schedule</source>
        <extracomment>The description of a library movement, its facts apart by semicolons</extracomment>
        <translation>Det klassiska Howell-schemat</translation>
    </message>
    <message>
        <source>Complete Howell, %1 sets</source>
        <extracomment>A fact of a movement&apos;s description: %1 the sets of boards</extracomment>
        <translation>Komplett Howell, %1 set</translation>
    </message>
    <message>
        <source>every two pairs compared on %1 sets</source>
        <extracomment>A fact of a movement&apos;s description, after a semicolon</extracomment>
        <translation>varje två par jämförda på %1 set</translation>
    </message>
    <message>
        <source>every two pairs compared on %1 to %2 sets</source>
        <extracomment>A fact of a movement&apos;s description, after a semicolon</extracomment>
        <translation>varje två par jämförda på %1 till %2 set</translation>
    </message>
    <message>
        <source>cyclic over Z15, directions from the Singer difference set</source>
        <extracomment>How a complete Howell is built, after a semicolon</extracomment>
        <translation>cykliskt över Z15, riktningar från Singers differensmängd</translation>
    </message>
    <message>
        <source>cyclic, directions from the Paley difference set</source>
        <extracomment>How a complete Howell is built, after a semicolon</extracomment>
        <translation>cykliskt, riktningar från Paleys differensmängd</translation>
    </message>
    <message>
        <source>over the field GF(27), directions from its squares</source>
        <extracomment>How a complete Howell is built, after a semicolon</extracomment>
        <translation>över kroppen GF(27), riktningar från dess kvadrater</translation>
    </message>
    <message>
        <source>over the field GF(25), directions from its squares</source>
        <extracomment>How a complete Howell is built, after a semicolon</extracomment>
        <translation>över kroppen GF(25), riktningar från dess kvadrater</translation>
    </message>
    <message>
        <source>cyclic over Z21, directions from a set found by search</source>
        <extracomment>How a complete Howell is built, after a semicolon</extracomment>
        <translation>cykliskt över Z21, riktningar från en mängd funnen genom sökning</translation>
    </message>
    <message>
        <source>cyclic, directions from the quadratic residues</source>
        <extracomment>How a complete Howell is built, after a semicolon</extracomment>
        <translation>cykliskt, riktningar från de kvadratiska resterna</translation>
    </message>
    <message>
        <source>pair %1 absent, its opponent sits out</source>
        <extracomment>A fact of a half-table Howell&apos;s description, after a semicolon: %1 the pair missing</extracomment>
        <translation>par %1 frånvarande, dess motståndare står över</translation>
    </message>
    <message>
        <source>One winner: the moving pairs play N/S at table %1 for a round; arrow-switch in the last round</source>
        <extracomment>The description of a hesitation Mitchell: %1 its highest table</extracomment>
        <translation>En segrare: de flyttande paren spelar N-S vid bord %1 en rond; pilbyte i sista ronden</translation>
    </message>
    <message>
        <source>no N/S pair 1, E/W pairs sit out there in turn</source>
        <extracomment>A fact of a movement&apos;s description, after a semicolon</extracomment>
        <translation>inget N-S-par 1, Ö-V-paren står över där i tur och ordning</translation>
    </message>
    <message>
        <source>N/S pairs stay, E/W pairs move up a table, boards down one</source>
        <extracomment>The description of a Mitchell, its facts apart by semicolons</extracomment>
        <translation>N-S-paren sitter still, Ö-V-paren flyttar upp ett bord, brickorna ned ett</translation>
    </message>
    <message>
        <source>E/W pairs skip a table after round %1</source>
        <extracomment>A fact of a movement&apos;s description, after a semicolon</extracomment>
        <translation>Ö-V-paren hoppar över ett bord efter rond %1</translation>
    </message>
    <message>
        <source>tables 1 and %1 share boards, one set on a relay stand</source>
        <extracomment>A fact of a movement&apos;s description, after a semicolon: %1 the highest table</extracomment>
        <translation>bord 1 och %1 delar brickor, ett set på ett relä</translation>
    </message>
    <message>
        <source>no N/S pair %1, its E/W pairs sit out</source>
        <extracomment>A fact of a half-table Mitchell&apos;s description, after a semicolon: %1 the pair missing</extracomment>
        <translation>inget N-S-par %1, dess Ö-V-par står över</translation>
    </message>
    <message>
        <source>an arrow-switch makes one winner</source>
        <extracomment>The last fact of a Mitchell&apos;s description, after a semicolon</extracomment>
        <translation>ett pilbyte ger en segrare</translation>
    </message>
    <message>
        <source>A game has at most %1 sections, not %2</source>
        <translation>En tävling har högst %1 sektioner, inte %2</translation>
    </message>
    <message>
        <source>%1 section names for %2 sections</source>
        <extracomment>A refusal: the names given do not match the sections</extracomment>
        <translation>%1 sektionsnamn för %2 sektioner</translation>
    </message>
    <message>
        <source>A hesitation Mitchell has an odd number of tables, not %1</source>
        <translation>En hesitation-Mitchell har ett udda antal bord, inte %1</translation>
    </message>
    <message>
        <source>A hesitation Mitchell&apos;s half table lacks N/S pair 1, not an E/W pair</source>
        <translation>En hesitation-Mitchells halva bord saknar N-S-par 1, inte ett Ö-V-par</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3 to %4</source>
        <extracomment>A refusal: %1 what is out of bounds (&quot;Mitchell tables&quot;, &quot;Rounds&quot;), %2 the value given, %3 and %4 the bounds</extracomment>
        <translation>%1 %2 ligger utanför %3 till %4</translation>
    </message>
    <message>
        <source>Howell pairs</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;: the pairs of a Howell</extracomment>
        <translation>Howell-par</translation>
    </message>
    <message>
        <source>Mitchell tables</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Mitchell-bord</translation>
    </message>
    <message>
        <source>Hesitation Mitchell tables</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Hesitation-Mitchell-bord</translation>
    </message>
    <message>
        <source>Tables of a half-table Mitchell</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Bord i en Mitchell med halvt bord</translation>
    </message>
    <message>
        <source>Rounds</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Ronder</translation>
    </message>
    <message>
        <source>Rounds to play</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Ronder att spela</translation>
    </message>
    <message>
        <source>Boards per round</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Brickor per rond</translation>
    </message>
    <message>
        <source>Arrow-switch round</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Pilbytesrond</translation>
    </message>
    <message>
        <source>Round</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;: a round of a section</extracomment>
        <translation>Rond</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;: a table of a section</extracomment>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Section</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;: a section&apos;s place in a game, from 0</extracomment>
        <translation>Sektion</translation>
    </message>
    <message>
        <source>Side</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;: a side of a card, 0 to 3</extracomment>
        <translation>Sida</translation>
    </message>
    <message>
        <source>Round %1, table %2 is missing from the section&apos;s plays</source>
        <translation>Rond %1, bord %2 saknas i sektionens spel</translation>
    </message>
    <message>
        <source>N/S</source>
        <extracomment>The North-South line or seat, short, as on the cards and in the findings</extracomment>
        <translation>N-S</translation>
    </message>
    <message>
        <source>E/W</source>
        <extracomment>The East-West line or seat, short, as on the cards and in the findings</extracomment>
        <translation>Ö-V</translation>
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
        <translation>filen är större än 1 MiB, det mesta en schemafil får vara</translation>
    </message>
    <message>
        <source>a quoted cell starts on this line and is never closed</source>
        <translation>en cell inom citattecken börjar på denna rad och avslutas aldrig</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>filen är tom</translation>
    </message>
    <message>
        <source>the file has a header but no rows</source>
        <translation>filen har en rubrikrad men inga rader</translation>
    </message>
    <message>
        <source>the header names the %1 column twice: %2 and %3</source>
        <extracomment>%1 the column&apos;s name as the program writes it (&quot;round&quot;), %2 and %3 the names in the file, quoted</extracomment>
        <translation>rubrikraden nämner kolumnen %1 två gånger: %2 och %3</translation>
    </message>
    <message>
        <source>the header has no %1 column</source>
        <extracomment>%1 the column&apos;s name as the program writes it (&quot;ns_pair&quot;)</extracomment>
        <translation>rubrikraden har ingen kolumn %1</translation>
    </message>
    <message>
        <source>the header has a first_board column but no last_board column</source>
        <extracomment>first_board and last_board are column names, written as they are</extracomment>
        <translation>rubrikraden har en kolumn first_board men ingen kolumn last_board</translation>
    </message>
    <message>
        <source>the header has a last_board column but no first_board column</source>
        <extracomment>first_board and last_board are column names, written as they are</extracomment>
        <translation>rubrikraden har en kolumn last_board men ingen kolumn first_board</translation>
    </message>
    <message>
        <source>the header has no boards column, nor first_board and last_board columns</source>
        <extracomment>boards, first_board and last_board are column names, written as they are</extracomment>
        <translation>rubrikraden har ingen kolumn boards och inte heller kolumnerna first_board och last_board</translation>
    </message>
    <message>
        <source>the most rounds a section can have</source>
        <extracomment>After &quot;round 61 is past 60, &quot;</extracomment>
        <translation>det största antalet ronder en sektion kan ha</translation>
    </message>
    <message>
        <source>the most tables a section can have</source>
        <extracomment>After &quot;table 61 is past 60, &quot;</extracomment>
        <translation>det största antalet bord en sektion kan ha</translation>
    </message>
    <message>
        <source>the highest pair number</source>
        <extracomment>After &quot;ns_pair 1000 is past 999, &quot;</extracomment>
        <translation>det högsta parnumret</translation>
    </message>
    <message>
        <source>the highest board number</source>
        <extracomment>After &quot;board 1000 is past 999, &quot;</extracomment>
        <translation>det högsta bricknumret</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1 the column&apos;s name as the file writes it (&quot;round&quot;)</extracomment>
        <translation>%1 är tom</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the cell quoted</extracomment>
        <translation>%1 %2 är inte ett heltal</translation>
    </message>
    <message>
        <source>%1 %2 is below 1</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the number</extracomment>
        <translation>%1 %2 är under 1</translation>
    </message>
    <message>
        <source>%1 %2 is below 1 (0 or an empty cell is no pair)</source>
        <extracomment>%1 the column&apos;s name as the file writes it (&quot;ns_pair&quot;), %2 the number</extracomment>
        <translation>%1 %2 är under 1 (0 eller en tom cell är inget par)</translation>
    </message>
    <message>
        <source>%1 %2 is past %3, %4</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the number, %3 the bound, %4 what the bound is (&quot;the highest pair number&quot;)</extracomment>
        <translation>%1 %2 är över %3, %4</translation>
    </message>
    <message>
        <source>%1 %2 has more than %3 characters</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the cell quoted, %3 the most</extracomment>
        <translation>%1 %2 har mer än %3 tecken</translation>
    </message>
    <message>
        <source>%1 %2 has a character that cannot be printed: %3</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the cell quoted, %3 the character quoted</extracomment>
        <translation>%1 %2 har ett tecken som inte kan skrivas ut: %3</translation>
    </message>
    <message>
        <source>%1 %2 is blank: leave the cell empty for section A</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the cell quoted</extracomment>
        <translation>%1 %2 är blank: lämna cellen tom för sektion A</translation>
    </message>
    <message>
        <source>%1 %2 is not 0 or 1</source>
        <extracomment>%1 the column&apos;s name as the file writes it (&quot;switch&quot;), %2 the cell quoted</extracomment>
        <translation>%1 %2 är inte 0 eller 1</translation>
    </message>
    <message>
        <source>%1 %2 is not 1 or 2</source>
        <extracomment>%1 the column&apos;s name as the file writes it (&quot;winners&quot;), %2 the cell quoted</extracomment>
        <translation>%1 %2 är inte 1 eller 2</translation>
    </message>
    <message>
        <source>%1 %2 is above %3 %4</source>
        <extracomment>%1 and %3 the columns&apos; names as the file writes them (&quot;first_board&quot;, &quot;last_board&quot;), %2 and %4 their numbers</extracomment>
        <translation>%1 %2 är över %3 %4</translation>
    </message>
    <message>
        <source>%1 %2 is not a list of boards such as 5-6;17-18</source>
        <extracomment>%1 the column&apos;s name as the file writes it (&quot;boards&quot;), %2 the cell quoted</extracomment>
        <translation>%1 %2 är inte en lista över brickor som 5-6;17-18</translation>
    </message>
    <message>
        <source>board</source>
        <extracomment>In &quot;board 1000 is past 999, the highest board number&quot;: a board of a boards cell</extracomment>
        <translation>bricka</translation>
    </message>
    <message>
        <source>first board %1 is above last board %2 in %3 %4</source>
        <extracomment>%3 the column&apos;s name as the file writes it (&quot;boards&quot;), %4 the cell quoted</extracomment>
        <translation>första brickan %1 är över sista brickan %2 i %3 %4</translation>
    </message>
    <message>
        <source>board %1 is listed twice in %2 %3</source>
        <extracomment>%2 the column&apos;s name as the file writes it (&quot;boards&quot;), %3 the cell quoted</extracomment>
        <translation>bricka %1 står två gånger i %2 %3</translation>
    </message>
    <message>
        <source>pair %1</source>
        <extracomment>At the start of a problem: %1 a pair (&quot;5&quot;, &quot;5 N/S&quot;)</extracomment>
        <translation>par %1</translation>
    </message>
    <message>
        <source>section %1, %2</source>
        <extracomment>A problem of one section of the file: %1 the section&apos;s name, %2 the problem (&quot;round 3, table 2 is given twice (also on line 5)&quot;)</extracomment>
        <translation>sektion %1, %2</translation>
    </message>
    <message>
        <source>table %1 has no pairs and no boards in any row</source>
        <translation>bord %1 har inga par och inga brickor på någon rad</translation>
    </message>
    <message>
        <source>round %1 has no pairs and no boards in any row</source>
        <translation>rond %1 har inga par och inga brickor på någon rad</translation>
    </message>
    <message>
        <source>%1 is %2 here but %3 on line %4: a section has one winner or two</source>
        <extracomment>%1 the column&apos;s name as the file writes it (&quot;winners&quot;), %2 and %3 its numbers, %4 a line of the file</extracomment>
        <translation>%1 är %2 här men %3 på rad %4: en sektion har en eller två segrare</translation>
    </message>
    <message>
        <source>round %1, table %2 is given twice (also on line %3)</source>
        <translation>rond %1, bord %2 anges två gånger (även på rad %3)</translation>
    </message>
    <message>
        <source>%1 plays against itself</source>
        <extracomment>%1 &quot;pair 5&quot;, &quot;pair 5 N/S&quot;</extracomment>
        <translation>%1 spelar mot sig självt</translation>
    </message>
    <message>
        <source>%1 is at two tables in round %2: tables %3 and %4 (also on line %5)</source>
        <extracomment>%1 &quot;pair 5&quot;, &quot;pair 5 N/S&quot;, %5 a line of the file</extracomment>
        <translation>%1 är vid två bord i rond %2: bord %3 och %4 (även på rad %5)</translation>
    </message>
    <message>
        <source>pairs %1 and %2 meet with no boards</source>
        <extracomment>%1 and %2 pairs (&quot;5&quot;, &quot;5 N/S&quot;)</extracomment>
        <translation>paren %1 och %2 möts utan brickor</translation>
    </message>
    <message>
        <source>%1 plays board %2 again (it plays it in round %3)</source>
        <extracomment>%1 &quot;pair 5&quot;, &quot;pair 5 N/S&quot;</extracomment>
        <translation>%1 spelar bricka %2 igen (det spelar den i rond %3)</translation>
    </message>
    <message>
        <source>section %1 is one more than %2, the most sections a file can hold</source>
        <extracomment>%1 the section&apos;s name quoted, %2 the most (26)</extracomment>
        <translation>sektion %1 är en fler än %2, det högsta antalet sektioner en fil kan ha</translation>
    </message>
    <message>
        <source>%1 %2 has a letter with no capital of its own: %3</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the cell quoted, %3 the letter quoted</extracomment>
        <translation>%1 %2 har en bokstav utan egen versal: %3</translation>
    </message>
    <message>
        <source>the file is not %1: this line holds the byte %2</source>
        <extracomment>A refusal of a movement file read in the encoding the user chose: %1 the encoding (&quot;UTF-8&quot;, &quot;Windows-1250&quot;, &quot;Latin-1&quot;), %2 the byte in hexadecimal (&quot;0xE9&quot;)</extracomment>
        <translation>filen är inte %1: denna rad innehåller byten %2</translation>
    </message>
    <message>
        <source>Read as %1, guessed.</source>
        <extracomment>The check&apos;s first line: how the file&apos;s bytes were read, %1 the encoding (&quot;Windows-1250&quot;)</extracomment>
        <translation>Läst som %1, gissat.</translation>
    </message>
    <message>
        <source>Read as %1, as chosen.</source>
        <extracomment>The same, for an encoding the user chose with --encoding</extracomment>
        <translation>Läst som %1, enligt val.</translation>
    </message>
    <message>
        <source>no installed font can print %1</source>
        <extracomment>A title, a name or section letters hold a character that no font draws: %1 is its code (&quot;U+0E01&quot;)</extracomment>
        <translation>inget installerat typsnitt kan skriva ut %1</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Ingen standardskrivare är vald</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Utskrift pågår</translation>
    </message>
    <message>
        <source>Printer is not currently printing</source>
        <translation>Skrivaren skriver inte ut just nu</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>the window</source>
        <translation>fönstret</translation>
    </message>
    <message>
        <source>desktop part</source>
        <translation>fönsterdel</translation>
    </message>
    <message>
        <source>the printers</source>
        <translation>skrivarna</translation>
    </message>
    <message>
        <source>printers part</source>
        <translation>skrivardel</translation>
    </message>
    <message>
        <source>%1 cannot be reached: %2; reinstall ostrana.</source>
        <extracomment>%1 what is missing (&quot;the printers&quot;), %2 why, naming the file</extracomment>
        <translation>%1 går inte att nå: %2; installera om Ostrana.</translation>
    </message>
    <message>
        <source>%1 is not the program&apos;s %2</source>
        <extracomment>%1 the file, %2 the part (&quot;printers part&quot;)</extracomment>
        <translation>%1 är inte programmets %2</translation>
    </message>
    <message>
        <source>%1 belongs to Ostrana %2, not to this Ostrana %3</source>
        <extracomment>%1 the file, %2 its version, %3 the program&apos;s</extracomment>
        <translation>%1 hör till Ostrana %2, inte till detta Ostrana %3</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>%1 written to %2</source>
        <translation>%1 skrivet till %2</translation>
    </message>
    <message>
        <source>%1 sent to %2</source>
        <translation>%1 skickat till %2</translation>
    </message>
    <message>
        <source>%1 printed on %2</source>
        <translation>%1 utskrivet på %2</translation>
    </message>
    <message numerus="yes">
        <source>%n cards written to %1</source>
        <extracomment>%1 is the file&apos;s name, or the printer&apos;s</extracomment>
        <translation>
            <numerusform>%n kort skrivet till %1</numerusform>
            <numerusform>%n kort skrivna till %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards sent to %1</source>
        <translation>
            <numerusform>%n kort skickat till %1</numerusform>
            <numerusform>%n kort skickade till %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards printed on %1</source>
        <translation>
            <numerusform>%n kort utskrivet på %1</numerusform>
            <numerusform>%n kort utskrivna på %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cards for tables %1</source>
        <extracomment>%1 lists the tables: &quot;4 and 9&quot;</extracomment>
        <translation>
            <numerusform>kort för bord %1</numerusform>
            <numerusform>kort för bord %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>guide cards for pairs %1</source>
        <extracomment>%1 lists the pairs: &quot;7NS and 2EW&quot;</extracomment>
        <translation>
            <numerusform>guidekort för par %1</numerusform>
            <numerusform>guidekort för par %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (none for tables %2, where nobody sits)</source>
        <extracomment>%1 says what printed where, %2 lists the tables that have no card (&quot;9&quot;, &quot;B:9&quot;)</extracomment>
        <translation>
            <numerusform>%1 (inget för bord %2, där ingen sitter)</numerusform>
            <numerusform>%1 (inget för bord %2, där ingen sitter)</numerusform>
        </translation>
    </message>
    <message>
        <source>Master sheet</source>
        <translation>Översikt</translation>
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
        <translation>%1 (kön är pausad)</translation>
    </message>
    <message>
        <source>%1 (the queue is paused: %2)</source>
        <translation>%1 (kön är pausad: %2)</translation>
    </message>
    <message>
        <source>Preview cancelled</source>
        <translation>Förhandsgranskning avbruten</translation>
    </message>
    <message>
        <source>Printing cancelled: nothing was printed</source>
        <translation>Utskrift avbruten: inget skrevs ut</translation>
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
        <translation>Jobbet stoppades</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>the master sheet does not fit the page, even in %2-point type: %1</source>
        <extracomment>A refusal, one clause after &quot;ostrana: &quot;: %2 the smallest size of type in points, %1 what does not fit (&quot;its proof does not fit&quot;)</extracomment>
        <translation>översikten får inte plats på sidan, inte ens med %2 punkters stil: %1</translation>
    </message>
    <message>
        <source>the master sheet of %3 does not fit the page, even in %2-point type: %1</source>
        <extracomment>The same in a game of sections: %3 is &quot;Section B&quot;</extracomment>
        <translation>översikten för %3 får inte plats på sidan, inte ens med %2 punkters stil: %1</translation>
    </message>
    <message>
        <source>table %1&apos;s column is wider than the page</source>
        <extracomment>After &quot;the master sheet does not fit the page, even in 6-point type: &quot;; %1 the table</extracomment>
        <translation>kolumnen för bord %1 är bredare än sidan</translation>
    </message>
    <message>
        <source>table %1&apos;s column and the stand are wider than the page</source>
        <translation>kolumnen för bord %1 och vilobordet är bredare än sidan</translation>
    </message>
    <message>
        <source>a line of its proof is wider than the page</source>
        <translation>en rad i kontrollen är bredare än sidan</translation>
    </message>
    <message>
        <source>its proof does not fit</source>
        <translation>kontrollen får inte plats</translation>
    </message>
</context>
<context>
    <name>Starting</name>
    <message>
        <source>the header has no pair column (pair or PairNumber)</source>
        <extracomment>A names file&apos;s refusal: its header lacks the column of pair numbers</extracomment>
        <translation>rubrikraden har ingen kolumn för par (pair eller PairNumber)</translation>
    </message>
    <message>
        <source>the header has no names column (names, Name, or player1 and player2)</source>
        <translation>rubrikraden har ingen kolumn för namn (names, Name eller player1 och player2)</translation>
    </message>
    <message>
        <source>the file has a header but no rows</source>
        <translation>filen har en rubrikrad men inga rader</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>filen är tom</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB, the most a names file can be</source>
        <translation>filen är större än 1 MiB, det mesta en namnfil får vara</translation>
    </message>
    <message>
        <source>a quoted cell starts on this line and is never closed</source>
        <translation>en cell inom citattecken börjar på denna rad och avslutas aldrig</translation>
    </message>
    <message>
        <source>the pair %1 is not a pair number</source>
        <extracomment>%1 is the cell as the file has it, in quotes</extracomment>
        <translation>paret %1 är inte ett parnummer</translation>
    </message>
    <message>
        <source>section %1 is not in the movement</source>
        <extracomment>%1 is the cell as the file has it, in quotes</extracomment>
        <translation>sektion %1 finns inte i spelschemat</translation>
    </message>
    <message>
        <source>pair %1 needs its section: the movement has sections %2</source>
        <extracomment>%1 is a pair number; %2 lists the movement&apos;s sections: &quot;A and B&quot;</extracomment>
        <translation>par %1 behöver sin sektion: spelschemat har sektionerna %2</translation>
    </message>
    <message>
        <source>the line %1 is not NS or EW</source>
        <extracomment>%1 is the cell as the file has it, in quotes</extracomment>
        <translation>riktningen %1 är inte NS eller EW</translation>
    </message>
    <message>
        <source>pair %1 needs its line (NS or EW): %2 has two winners</source>
        <extracomment>%1 is a pair number; %2 names its section: &quot;Section A&quot;</extracomment>
        <translation>par %1 behöver sin riktning (NS eller EW): %2 har två segrare</translation>
    </message>
    <message>
        <source>pair %1 is not in the movement</source>
        <extracomment>%1 is the pair: &quot;9&quot;, or &quot;9 N/S&quot; in a two-winner section</extracomment>
        <translation>par %1 finns inte i spelschemat</translation>
    </message>
    <message>
        <source>pair %1 has no names</source>
        <translation>par %1 har inga namn</translation>
    </message>
    <message>
        <source>pair %1 is named twice (also on line %2)</source>
        <extracomment>%2 is the line of the file where the pair was named first</extracomment>
        <translation>par %1 namnges två gånger (även på rad %2)</translation>
    </message>
    <message>
        <source>Starting places</source>
        <extracomment>The heading of the sheet posted at the door: where each pair starts</extracomment>
        <translation>Startlista</translation>
    </message>
    <message>
        <source>%1, pair %2: Table %3, %4</source>
        <extracomment>A line of the sheet: %1 the players&apos; names, %2 the pair, %3 the table, %4 N/S or E/W</extracomment>
        <translation>%1, par %2: Bord %3, %4</translation>
    </message>
    <message>
        <source>%1, pair %2: Table %3, %4, from round %5</source>
        <extracomment>The same for a pair that sits out first; %5 is the first round it plays</extracomment>
        <translation>%1, par %2: Bord %3, %4, från rond %5</translation>
    </message>
    <message>
        <source>%1, pair %2: %3, Table %4, %5</source>
        <extracomment>%3 names the section: &quot;Section B&quot;</extracomment>
        <translation>%1, par %2: %3, bord %4, %5</translation>
    </message>
    <message>
        <source>%1, pair %2: %3, Table %4, %5, from round %6</source>
        <translation>%1, par %2: %3, bord %4, %5, från rond %6</translation>
    </message>
    <message>
        <source>the starting places sheet does not fit the page, even in %1-point type: a word of it is wider than the page</source>
        <extracomment>A refusal, one clause after &quot;ostrana: &quot;: %1 the smallest size of type in points</extracomment>
        <translation>startlistan får inte plats på sidan, inte ens med %1 punkters stil: ett ord är bredare än sidan</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>is empty</source>
        <extracomment>What is wrong with a title, after &quot;--title &apos;&apos; &quot;</extracomment>
        <translation>är tom</translation>
    </message>
    <message>
        <source>has %1 characters: at most %2</source>
        <extracomment>What is wrong with a title or section letters, after the option and its value (&quot;--title TEXT &quot;): %1 the characters given, %2 the most there may be</extracomment>
        <translation>har %1 tecken: högst %2</translation>
    </message>
    <message>
        <source>has a character the cards cannot print (%1)</source>
        <extracomment>After the option and its value (&quot;--title TEXT &quot;): %1 is the character</extracomment>
        <translation>har ett tecken som korten inte kan skriva ut (%1)</translation>
    </message>
    <message>
        <source>has a letter with no capital of its own (%1): section letters are printed as capitals</source>
        <extracomment>After &quot;--section TEXT &quot;: %1 is the letter</extracomment>
        <translation>har en bokstav utan egen versal (%1): sektionsbokstäver skrivs ut som versaler</translation>
    </message>
    <message>
        <source>is blank: give the section letters, or &apos;&apos; for none</source>
        <extracomment>After &quot;--section TEXT &quot;</extracomment>
        <translation>är blank: ange sektionsbokstäverna, eller &apos;&apos; för inga</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>%1 Table</source>
        <extracomment>On a Howell card, over &quot;Howell Movement&quot;: %1 the tables, &quot;7&quot; or &quot;4½&quot;</extracomment>
        <translation>%1 bord</translation>
    </message>
    <message>
        <source>Howell Movement</source>
        <translation>Howell-turnering</translation>
    </message>
    <message>
        <source>%1 Table Howell Movement</source>
        <extracomment>The title of the cards and guides: %1 the tables, &quot;7&quot;, &quot;4½&quot;, or for sections &quot;7, 8 and 9&quot;</extracomment>
        <translation>Howell-turnering, %1 bord</translation>
    </message>
    <message>
        <source>%1 Table Mitchell Movement</source>
        <translation>Mitchell-turnering, %1 bord</translation>
    </message>
    <message>
        <source>%1 Table One-Winner Mitchell Movement</source>
        <translation>Mitchell med en segrare, %1 bord</translation>
    </message>
    <message>
        <source>%1 Table Hesitation Mitchell Movement</source>
        <translation>Hesitation-Mitchell, %1 bord</translation>
    </message>
    <message numerus="yes">
        <source>Howell Movement in %n Sections</source>
        <extracomment>The title of a game of more than three sections: %n is the number of sections</extracomment>
        <translation>
            <numerusform>Howell-turnering i %n sektion</numerusform>
            <numerusform>Howell-turnering i %n sektioner</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Mitchell Movement in %n Sections</source>
        <translation>
            <numerusform>Mitchell-turnering i %n sektion</numerusform>
            <numerusform>Mitchell-turnering i %n sektioner</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>One-Winner Mitchell Movement in %n Sections</source>
        <translation>
            <numerusform>Mitchell med en segrare i %n sektion</numerusform>
            <numerusform>Mitchell med en segrare i %n sektioner</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hesitation Mitchell Movement in %n Sections</source>
        <translation>
            <numerusform>Hesitation-Mitchell i %n sektion</numerusform>
            <numerusform>Hesitation-Mitchell i %n sektioner</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>and</source>
        <extracomment>Before the last item of a list: &quot;1, 2 and 8&quot;</extracomment>
        <translation>och</translation>
    </message>
    <message>
        <source>once</source>
        <extracomment>A pair meets another, or plays a board, once</extracomment>
        <translation>en gång</translation>
    </message>
    <message>
        <source>twice</source>
        <translation>två gånger</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n gång</numerusform>
            <numerusform>%n gånger</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ostrana::Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Okänt fel</translation>
    </message>
</context>
<context>
    <name>ostrana::EveningChoice</name>
    <message>
        <source>every table</source>
        <translation>varje bord</translation>
    </message>
    <message>
        <source>every pair</source>
        <translation>varje par</translation>
    </message>
    <message>
        <source>Pairs missing in some rounds: 7@1 comes late, 7@6- leaves after round 5, 7NS@2 names its line</source>
        <translation>Par som saknas i några ronder: 7@1 kommer sent, 7@6- går efter rond 5, 7NS@2 anger riktningen</translation>
    </message>
    <message>
        <source>Pairs that take a sit-out place in some rounds: 7@2- from round 2 on</source>
        <translation>Par som tar en plats som står över i några ronder: 7@2- från rond 2</translation>
    </message>
    <message>
        <source>The table cards Print Set prints: 3,5-7</source>
        <translation>Bordskorten som Skriv ut uppsättning skriver ut: 3,5-7</translation>
    </message>
    <message>
        <source>The guide cards Print Guides prints: 7NS,2EW</source>
        <translation>Guidekorten som Skriv ut guider skriver ut: 7NS,2EW</translation>
    </message>
    <message>
        <source>A&amp;bsent</source>
        <translation>&amp;Frånvarande</translation>
    </message>
    <message>
        <source>&amp;Present</source>
        <translation>&amp;Närvarande</translation>
    </message>
    <message>
        <source>Ca&amp;rds for Tables</source>
        <translation>K&amp;ort för bord</translation>
    </message>
    <message>
        <source>&amp;Guides for Pairs</source>
        <translation>&amp;Guider för par</translation>
    </message>
    <message>
        <source>absent %1</source>
        <extracomment>A refusal of the Absent field: %1 the refusal (&quot;7@9: round 9 is not in the movement&quot;)</extracomment>
        <translation>frånvarande %1</translation>
    </message>
    <message>
        <source>present %1</source>
        <extracomment>A refusal of the Present field: %1 the refusal</extracomment>
        <translation>närvarande %1</translation>
    </message>
    <message>
        <source>cards for tables &quot;%2&quot;: %1</source>
        <extracomment>A refusal of the Cards for Tables field: %2 the list typed, %1 the refusal</extracomment>
        <translation>kort för bord &quot;%2&quot;: %1</translation>
    </message>
    <message>
        <source>guides for pairs &quot;%2&quot;: %1</source>
        <extracomment>A refusal of the Guides for Pairs field: %2 the list typed, %1 the refusal</extracomment>
        <translation>guider för par &quot;%2&quot;: %1</translation>
    </message>
    <message>
        <source>No card differs from the movement printed at %1: nothing printed</source>
        <extracomment>%1 is the time the movement was printed (&quot;20:15&quot;)</extracomment>
        <translation>Inget kort skiljer sig från spelschemat utskrivet kl. %1: inget utskrivet</translation>
    </message>
</context>
<context>
    <name>ostrana::LibraryChoice</name>
    <message>
        <source>one</source>
        <translation>en</translation>
    </message>
    <message>
        <source>A, B...</source>
        <translation>A, B...</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Hopp</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Relä</translation>
    </message>
    <message>
        <source>last round</source>
        <translation>sista ronden</translation>
    </message>
    <message>
        <source>&amp;Family</source>
        <translation>&amp;Typ</translation>
    </message>
    <message>
        <source>&amp;Tables</source>
        <translation>&amp;Bord</translation>
    </message>
    <message>
        <source>&amp;Sections</source>
        <translation>&amp;Sektioner</translation>
    </message>
    <message>
        <source>&amp;Letters</source>
        <translation>Bo&amp;kstäver</translation>
    </message>
    <message>
        <source>&amp;Even Tables</source>
        <translation>&amp;Jämnt antal bord</translation>
    </message>
    <message>
        <source>&amp;Missing Pair</source>
        <translation>S&amp;aknat par</translation>
    </message>
    <message>
        <source>&amp;Arrow-Switch</source>
        <translation>&amp;Pilbyte</translation>
    </message>
    <message>
        <source>The arrow-switch rounds are round numbers such as 7,8, or auto: %1 is not a round</source>
        <extracomment>%1 is the item typed, in quotes</extracomment>
        <translation>Pilbytesronderna är rondnummer som 7,8 eller auto: %1 är inte en rond</translation>
    </message>
    <message>
        <source>The sections are table counts such as 7,8: %1 is not one</source>
        <extracomment>%1 is the item typed, in quotes</extracomment>
        <translation>Sektionerna anges som antal bord, t.ex. 7,8: %1 är inget antal</translation>
    </message>
    <message>
        <source>A game has at most %1 sections, not %2</source>
        <translation>En tävling har högst %1 sektioner, inte %2</translation>
    </message>
    <message numerus="yes">
        <source>There is no %1 of %2 tables: the library has %3 to %4 tables, an odd number or a half table below one</source>
        <extracomment>%1 the movement&apos;s family (&quot;Mitchell&quot;), %2 the tables asked for (&quot;1&quot;, &quot;2½&quot;), counted by %n, %3 to %4 the tables the library has</extracomment>
        <translation>
            <numerusform>Det finns ingen %1 med %2 bord: biblioteket har %3 till %4 bord, ett udda antal eller ett halvt bord under ett udda antal</numerusform>
            <numerusform>Det finns ingen %1 med %2 bord: biblioteket har %3 till %4 bord, ett udda antal eller ett halvt bord under ett udda antal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There is no %1 of %2 tables: the library has %3 to %4 tables</source>
        <translation>
            <numerusform>Det finns ingen %1 med %2 bord: biblioteket har %3 till %4 bord</numerusform>
            <numerusform>Det finns ingen %1 med %2 bord: biblioteket har %3 till %4 bord</numerusform>
        </translation>
    </message>
    <message>
        <source>A section&apos;s letters are at most %1 characters: %2 is longer</source>
        <extracomment>%1 the most characters, %2 the letters typed, in quotes</extracomment>
        <translation>En sektions bokstäver är högst %1 tecken: %2 är längre</translation>
    </message>
    <message>
        <source>Give the letters of each of the %1 sections, or none: %2 gives %3</source>
        <extracomment>%1 the sections, %2 the letters typed, in quotes, %3 how many they are</extracomment>
        <translation>Ange bokstäverna för var och en av de %1 sektionerna, eller inga: %2 ger %3</translation>
    </message>
    <message>
        <source>of section %1</source>
        <extracomment>After a movement&apos;s name in a refusal (&quot;There is no round 9 to switch: the 7 Table Mitchell Movement of section 2 has 7 rounds&quot;): %1 the section&apos;s place in the game</extracomment>
        <translation>i sektion %1</translation>
    </message>
    <message numerus="yes">
        <source>There is no round %1 to switch: the %2%3 has %n rounds</source>
        <extracomment>%1 the round typed, %2 the movement&apos;s name, %3 nothing or &quot; of section 2&quot;, %n the movement&apos;s rounds</extracomment>
        <translation>
            <numerusform>Det finns ingen rond %1 att byta: %2%3 har %n rond</numerusform>
            <numerusform>Det finns ingen rond %1 att byta: %2%3 har %n ronder</numerusform>
        </translation>
    </message>
    <message>
        <source>N/S</source>
        <translation>N-S</translation>
    </message>
    <message>
        <source>E/W</source>
        <translation>Ö-V</translation>
    </message>
    <message>
        <source>The sections&apos; tables are given under Sections</source>
        <translation>Sektionernas bord anges under Sektioner</translation>
    </message>
    <message>
        <source>Only a Mitchell of an even number of tables has a skip or a relay</source>
        <translation>Bara en Mitchell med jämnt antal bord har hopp eller relä</translation>
    </message>
    <message>
        <source>A hesitation Mitchell&apos;s half table lacks N/S pair 1</source>
        <translation>En hesitation-Mitchells halva bord saknar N-S-par 1</translation>
    </message>
    <message>
        <source>Only a half-table Mitchell lacks a pair</source>
        <translation>Bara en Mitchell med halvt bord saknar ett par</translation>
    </message>
    <message>
        <source>none</source>
        <translation>inget</translation>
    </message>
    <message>
        <source>The rounds in which N/S play the E/W hands: 7,8, or auto</source>
        <translation>Ronderna då N-S spelar Ö-V:s kort: 7,8 eller auto</translation>
    </message>
    <message>
        <source>A Howell has one winner already</source>
        <translation>En Howell har redan en segrare</translation>
    </message>
</context>
<context>
    <name>ostrana::MainWindow</name>
    <message>
        <source>Printer Setup</source>
        <translation>Skrivarinställningar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Settings are not kept: neither HOME nor XDG_CONFIG_HOME names a folder for them</source>
        <translation>Inställningarna sparas inte: varken HOME eller XDG_CONFIG_HOME anger en mapp för dem</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a folder, a pipe or a device): choose another name for the PDF file</source>
        <extracomment>%1 is the file name typed in the print dialog</extracomment>
        <translation>%1 är inte en vanlig fil (det är en mapp, en pipe eller en enhet): välj ett annat namn för PDF-filen</translation>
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
        <translation>Spelschema</translation>
    </message>
    <message>
        <source>Set Up Printer</source>
        <translation>Ställ in skrivare</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsgranska</translation>
    </message>
    <message>
        <source>Preview Guides</source>
        <translation>Förhandsgranska guider</translation>
    </message>
    <message>
        <source>Card Language</source>
        <translation>Kortspråk</translation>
    </message>
    <message>
        <source>The language the cards, the guides and the master sheet are printed in</source>
        <translation>Språket som bordskort, guidekort och översikt skrivs ut på</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Förlopp</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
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
        <translation>Antal bord</translation>
    </message>
    <message>
        <source>Number of Rounds</source>
        <translation>Antal ronder</translation>
    </message>
    <message>
        <source>Boards Per Table</source>
        <translation>Brickor per bord</translation>
    </message>
    <message>
        <source>%1 Boards  %2 Table Cards</source>
        <extracomment>Under the Howell&apos;s numbers: the boards played and the cards printed</extracomment>
        <translation>%1 brickor  %2 bordskort</translation>
    </message>
    <message>
        <source>Print Set</source>
        <translation>Skriv ut uppsättning</translation>
    </message>
    <message>
        <source>Print Guides</source>
        <translation>Skriv ut guider</translation>
    </message>
    <message>
        <source>Mitchell Movement</source>
        <translation>Mitchell-turnering</translation>
    </message>
    <message>
        <source>Print 1 Card</source>
        <translation>Skriv ut 1 kort</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sektion</translation>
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
        <translation>Brickor per rond</translation>
    </message>
    <message>
        <source>Even Tables</source>
        <extracomment>The choice, for an even number of tables, of a skip or a relay</extracomment>
        <translation>Jämnt antal bord</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Hopp</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Relä</translation>
    </message>
    <message>
        <source>Open Movement...</source>
        <translation>Öppna spelschema...</translation>
    </message>
    <message>
        <source>Open Movement</source>
        <translation>Öppna spelschema</translation>
    </message>
    <message>
        <source>Check of the movement file</source>
        <translation>Kontroll av schemafilen</translation>
    </message>
    <message>
        <source>Open a movement file (CSV), or drop one on the window: what its check finds, or why it cannot be printed, is shown here.</source>
        <translation>Öppna en schemafil (CSV), eller släpp en på fönstret: vad kontrollen finner, eller varför den inte kan skrivas ut, visas här.</translation>
    </message>
    <message>
        <source>Print Changes</source>
        <translation>Skriv ut ändringar</translation>
    </message>
    <message>
        <source>Printing the guides</source>
        <translation>Skriver ut guiderna</translation>
    </message>
    <message>
        <source>Printing the cards</source>
        <translation>Skriver ut korten</translation>
    </message>
    <message>
        <source>Drawing the preview of the guides</source>
        <translation>Ritar förhandsgranskningen av guiderna</translation>
    </message>
    <message>
        <source>Drawing the preview of the cards</source>
        <translation>Ritar förhandsgranskningen av korten</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n pages drawn…</source>
        <extracomment>%1 is what is drawn (&quot;Printing the guides&quot;), %n the pages drawn so far</extracomment>
        <translation>
            <numerusform>%1: %n sida ritad…</numerusform>
            <numerusform>%1: %n sidor ritade…</numerusform>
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
        <translation>%1 brickor   %2 bordskort</translation>
    </message>
    <message>
        <source>Nothing has been printed from the Movement page yet: Print Changes prints the cards that differ from what it printed last</source>
        <translation>Inget har skrivits ut från sidan Spelschema ännu: Skriv ut ändringar skriver ut de kort som skiljer sig från det som den senast skrev ut</translation>
    </message>
    <message>
        <source>The movement chosen cannot be printed: %1</source>
        <extracomment>%1 says why the library makes no such movement</extracomment>
        <translation>Det valda spelschemat kan inte skrivas ut: %1</translation>
    </message>
    <message>
        <source>%1 is not a movement that can be printed: the Movement page says why</source>
        <extracomment>%1 is the movement file&apos;s name</extracomment>
        <translation>%1 är inte ett spelschema som kan skrivas ut: sidan Spelschema säger varför</translation>
    </message>
    <message>
        <source>The evening&apos;s changes cannot be made: the Movement page says why</source>
        <translation>Kvällens ändringar kan inte göras: sidan Spelschema säger varför</translation>
    </message>
    <message>
        <source>The movement chosen cannot be printed: the page says why</source>
        <translation>Det valda spelschemat kan inte skrivas ut: sidan säger varför</translation>
    </message>
    <message>
        <source>The file is not a movement that can be printed</source>
        <translation>Filen är inte ett spelschema som kan skrivas ut</translation>
    </message>
    <message>
        <source>The evening&apos;s changes cannot be made: the page says why</source>
        <translation>Kvällens ändringar kan inte göras: sidan säger varför</translation>
    </message>
    <message>
        <source>The cards that differ from the movement printed at %1, with a new master sheet</source>
        <extracomment>%1 is the time the movement printed (&quot;14:05&quot;)</extracomment>
        <translation>De kort som skiljer sig från spelschemat utskrivet kl. %1, med en ny översikt</translation>
    </message>
    <message>
        <source>Print a set or the guides first: this prints the cards that differ from them</source>
        <translation>Skriv först ut en uppsättning eller guiderna: detta skriver ut de kort som skiljer sig från dem</translation>
    </message>
    <message>
        <source>Movement file: %1</source>
        <translation>Schemafil: %1</translation>
    </message>
    <message>
        <source>No movement: the choice is not one</source>
        <translation>Inget spelschema: valet finns inte</translation>
    </message>
    <message>
        <source>Movement: %1</source>
        <translation>Spelschema: %1</translation>
    </message>
    <message>
        <source>Movement files (*.csv);;All files (*)</source>
        <translation>Schemafiler (*.csv);;Alla filer (*)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Förhandsgranskning</translation>
    </message>
    <message>
        <source>&amp;Large Print</source>
        <translation>Stor sti&amp;l</translation>
    </message>
    <message>
        <source>The guide cards and the starting places sheet in type at least 30% larger, a card to half a page</source>
        <translation>Guidekorten och startlistan med minst 30 % större stil, ett kort per halv sida</translation>
    </message>
    <message>
        <source>%1 gives no names for the movement: the Movement page says why, or Clear Names prints the guides without names</source>
        <extracomment>%1 is the names file&apos;s name</extracomment>
        <translation>%1 ger inga namn för spelschemat: sidan Spelschema säger varför, eller så skriver Rensa namn ut guiderna utan namn</translation>
    </message>
    <message>
        <source>The names file gives no names for the movement: the page says why, or Clear Names</source>
        <translation>Namnfilen ger inga namn för spelschemat: sidan säger varför, eller Rensa namn</translation>
    </message>
    <message>
        <source>Open Names</source>
        <translation>Öppna namn</translation>
    </message>
    <message>
        <source>Names files (*.csv);;All files (*)</source>
        <translation>Namnfiler (*.csv);;Alla filer (*)</translation>
    </message>
    <message>
        <source>the printers cannot be reached: the program has none.</source>
        <translation>skrivarna kan inte nås: programmet har inga.</translation>
    </message>
    <message>
        <source>the printers cannot be reached.</source>
        <translation>skrivarna kan inte nås.</translation>
    </message>
</context>
<context>
    <name>ostrana::NamesChoice</name>
    <message>
        <source>%1: there is no movement whose pairs it names</source>
        <extracomment>%1 is the names file&apos;s name</extracomment>
        <translation>%1: det finns inget spelschema vars par den namnger</translation>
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
            <numerusform>%1: %n par namngivet</numerusform>
            <numerusform>%1: %n par namngivna</numerusform>
        </translation>
    </message>
    <message>
        <source>Open &amp;Names...</source>
        <translation>Öppna na&amp;mn...</translation>
    </message>
    <message>
        <source>Open Names</source>
        <translation>Öppna namn</translation>
    </message>
    <message>
        <source>The players&apos; names of the pairs (CSV: pair and names, or player1 and player2): the guide cards carry them, and a starting places sheet follows the guides</source>
        <translation>Spelarnas namn för paren (CSV: pair och names, eller player1 och player2): guidekorten visar dem, och en startlista följer efter guiderna</translation>
    </message>
    <message>
        <source>Clear Names</source>
        <translation>Rensa namn</translation>
    </message>
    <message>
        <source>The guides print pair numbers alone</source>
        <translation>Guiderna skriver bara ut parnummer</translation>
    </message>
    <message>
        <source>Players&apos; names</source>
        <translation>Spelarnas namn</translation>
    </message>
    <message>
        <source>Open a names file for the players&apos; names on the guides.</source>
        <translation>Öppna en namnfil med spelarnas namn för guiderna.</translation>
    </message>
</context>
<context>
    <name>ostrana::SpinEdit</name>
    <message>
        <source>Increase</source>
        <translation>Öka</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Minska</translation>
    </message>
</context>
</TS>
