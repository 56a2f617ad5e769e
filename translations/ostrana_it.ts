<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Card</name>
    <message>
        <source>Table</source>
        <extracomment>In each corner of a table card, above or below the table number. Short: it is set in large type in the corner</extracomment>
        <translation>Tavolo</translation>
    </message>
    <message>
        <source>SOUTH</source>
        <extracomment>A seat name on a table card, in large capitals along the edge where that player sits</extracomment>
        <translation>SUD</translation>
    </message>
    <message>
        <source>EAST</source>
        <translation>EST</translation>
    </message>
    <message>
        <source>NORTH</source>
        <translation>NORD</translation>
    </message>
    <message>
        <source>WEST</source>
        <translation>OVEST</translation>
    </message>
    <message>
        <source>Round</source>
        <extracomment>A column head of the table&apos;s schedule: the round&apos;s number</extracomment>
        <translation>Turno</translation>
    </message>
    <message>
        <source>N/S</source>
        <extracomment>The North-South pair: a column head, and the seat in a move (&quot;Go Next to Table 5 N/S&quot;). Keep it short</extracomment>
        <translation>N/S</translation>
    </message>
    <message>
        <source>E/W</source>
        <extracomment>The East-West pair: a column head, and the seat in a move (&quot;Go Next to Table 5 E/W&quot;). Keep it short</extracomment>
        <translation>E/O</translation>
    </message>
    <message>
        <source>Boards</source>
        <extracomment>A column head: the boards played in the round</extracomment>
        <translation>Board</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Over the columns that say where the pairs and the boards go for the next round</extracomment>
        <translation>Spostamenti</translation>
    </message>
    <message>
        <source>%1 Relay</source>
        <extracomment>A Howell round&apos;s boards in the schedule when another table plays them too: %1 is the boards, &quot;1-2&quot;</extracomment>
        <translation>%1 in comune</translation>
    </message>
    <message>
        <source>Printed using Ostrana Rev %1</source>
        <extracomment>Under the title of a Howell card: %1 is the version, &quot;1.4.0&quot;</extracomment>
        <translation>Stampato con Ostrana Rev %1</translation>
    </message>
    <message>
        <source>Section %1</source>
        <extracomment>Under the title of a card or guide of a game of sections: %1 is the section&apos;s letters, &quot;B&quot;</extracomment>
        <translation>Sezione %1</translation>
    </message>
    <message>
        <source>Section</source>
        <extracomment>Over a Mitchell card&apos;s section letters, in large type</extracomment>
        <translation>Sezione</translation>
    </message>
    <message>
        <source>Stay</source>
        <extracomment>Where a pair goes next, in a round&apos;s row: it stays at its seat</extracomment>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Stay, sit %1</source>
        <extracomment>In a round&apos;s row: the pair stays at the table and turns round to the other seat, %1 &quot;N/S&quot; or &quot;E/W&quot;</extracomment>
        <translation>Resta, passa in %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>In a round&apos;s row: where the pair goes next, %1 the table, %2 the seat &quot;N/S&quot; or &quot;E/W&quot;: &quot;5 E/W&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Sit out</source>
        <extracomment>The pair sits out the next round (a round&apos;s row; the boards column of a round the table has one pair)</extracomment>
        <translation>Riposo</translation>
    </message>
    <message>
        <source>Stay, sit out</source>
        <extracomment>In a round&apos;s row: the pair sits out the next round where it is</extracomment>
        <translation>Resta, riposa</translation>
    </message>
    <message>
        <source>Sit out at %1 %2</source>
        <extracomment>In a round&apos;s row: the pair sits out the next round at %1 the table, %2 the seat: &quot;Sit out at 1 E/W&quot;</extracomment>
        <translation>Riposo a %1 %2</translation>
    </message>
    <message>
        <source>Remain Stationary</source>
        <extracomment>On the seat sides, in small type along the edge: the pair stays at this table all the game</extracomment>
        <translation>Sta ferma</translation>
    </message>
    <message>
        <source>Remain Here - Switch Seats as Indicated</source>
        <extracomment>On the seat sides of a stationary pair whose schedule turns it round in some rounds</extracomment>
        <translation>Resta qui - cambia posto come indicato</translation>
    </message>
    <message>
        <source>Go Next to Table %1</source>
        <extracomment>On the seat sides: after every round the pair goes to table %1, seated as its schedule says</extracomment>
        <translation>Poi al tavolo %1</translation>
    </message>
    <message>
        <source>Go Next to Table %1 %2</source>
        <extracomment>On the seat sides: after every round the pair goes to table %1, seat %2 &quot;N/S&quot; or &quot;E/W&quot;</extracomment>
        <translation>Poi al tavolo %1 %2</translation>
    </message>
    <message>
        <source>Remain Here and Sit %1</source>
        <extracomment>On the seat sides: the pair stays and turns round to seat %1, &quot;N/S&quot; or &quot;E/W&quot;</extracomment>
        <translation>Resta qui e passa in %1</translation>
    </message>
    <message>
        <source>Sit Out the Next Round</source>
        <extracomment>On the seat sides: the pair sits out the round after each one</extracomment>
        <translation>Riposa il turno successivo</translation>
    </message>
    <message>
        <source>Remain Here and Sit Out</source>
        <extracomment>On the seat sides: the pair sits out the next round at this table</extracomment>
        <translation>Resta qui e riposa</translation>
    </message>
    <message>
        <source>Sit Out Next at Table %1 %2</source>
        <extracomment>On the seat sides: the pair sits out the next round at table %1, seat %2 &quot;N/S&quot; or &quot;E/W&quot;</extracomment>
        <translation>Poi riposa al tavolo %1 %2</translation>
    </message>
    <message>
        <source>Next Table: See Each Round</source>
        <extracomment>On the seat sides when the pair&apos;s move changes from round to round: each round&apos;s row gives it</extracomment>
        <translation>Prossimo tavolo: vedi ogni turno</translation>
    </message>
    <message>
        <source>Boards stay</source>
        <extracomment>Where the table&apos;s boards go next, in a round&apos;s row: they stay at the table</extracomment>
        <translation>Restano</translation>
    </message>
    <message>
        <source>Stand</source>
        <extracomment>In a round&apos;s row: the boards go to the stand (the boards no table plays in the round)</extracomment>
        <translation>Appoggio</translation>
    </message>
    <message>
        <source>%1 stay</source>
        <extracomment>In a round&apos;s row, for boards that go more than one way: %1 the boards, &quot;1-2&quot;, stay at the table</extracomment>
        <translation>%1 restano</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>In a round&apos;s row: %1 the boards, &quot;5-6&quot;, go to %2 the tables, &quot;7&quot; or &quot;1 and 8&quot;
----------
On the master sheet: %1 the boards, &quot;5-6&quot;, go to %2 the tables, &quot;7&quot;</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 to the stand</source>
        <extracomment>In a round&apos;s row: %1 the boards, &quot;17-18&quot;, go to the stand</extracomment>
        <translation>%1 all&apos;appoggio</translation>
    </message>
    <message>
        <source>stay</source>
        <extracomment>On the master sheet under a table&apos;s boards, as short as a cell needs: the boards stay</extracomment>
        <translation>restano</translation>
    </message>
    <message>
        <source>to stand</source>
        <extracomment>On the master sheet: the boards go to the stand</extracomment>
        <translation>all&apos;appoggio</translation>
    </message>
    <message>
        <source>to %1</source>
        <extracomment>On the master sheet: the boards go to %1 the tables, &quot;7&quot; or &quot;1 and 8&quot;</extracomment>
        <translation>a %1</translation>
    </message>
    <message>
        <source>%1 to stand</source>
        <extracomment>On the master sheet: %1 the boards, &quot;5-6&quot;, go to the stand</extracomment>
        <translation>%1 all&apos;appoggio</translation>
    </message>
    <message>
        <source>The boards stay at this table.</source>
        <extracomment>In a card&apos;s centre, where the boards go after every round</extracomment>
        <translation>I board restano a questo tavolo.</translation>
    </message>
    <message>
        <source>After each round the boards go to the stand.</source>
        <translation>Dopo ogni turno i board vanno al tavolo d&apos;appoggio.</translation>
    </message>
    <message>
        <source>After each round the boards go to Table %1.</source>
        <extracomment>In a card&apos;s centre: %1 is the table</extracomment>
        <translation>Dopo ogni turno i board vanno al tavolo %1.</translation>
    </message>
    <message>
        <source>After each round the boards go to Tables %1, which share them.</source>
        <extracomment>In a card&apos;s centre: %1 lists the tables, &quot;6 and 7&quot;</extracomment>
        <translation>Dopo ogni turno i board vanno ai tavoli %1, che li condividono.</translation>
    </message>
    <message>
        <source>Shared with table %1</source>
        <extracomment>Under a round&apos;s row: the round&apos;s boards are played at %1 the other table too</extracomment>
        <translation>In comune con il tavolo %1</translation>
    </message>
    <message>
        <source>Shared with tables %1</source>
        <extracomment>Under a round&apos;s row: %1 lists the other tables, &quot;5 and 6&quot;</extracomment>
        <translation>In comune con i tavoli %1</translation>
    </message>
    <message>
        <source>%1 shared with table %2</source>
        <extracomment>Under a round&apos;s row: %1 the boards, &quot;5-6&quot;, are played at %2 the other table too</extracomment>
        <translation>%1 in comune con il tavolo %2</translation>
    </message>
    <message>
        <source>%1 shared with tables %2</source>
        <translation>%1 in comune con i tavoli %2</translation>
    </message>
    <message>
        <source>Every round the boards are shared with Table %1.</source>
        <extracomment>In a card&apos;s centre: %1 is the other table</extracomment>
        <translation>A ogni turno i board sono in comune con il tavolo %1.</translation>
    </message>
    <message>
        <source>Every round the boards are shared with Tables %1.</source>
        <extracomment>In a card&apos;s centre: %1 lists the other tables, &quot;5 and 6&quot;</extracomment>
        <translation>A ogni turno i board sono in comune con i tavoli %1.</translation>
    </message>
    <message>
        <source>From the stand</source>
        <extracomment>Under a round&apos;s row: the round&apos;s boards come from the stand</extracomment>
        <translation>Dall&apos;appoggio</translation>
    </message>
    <message>
        <source>%1 from the stand</source>
        <extracomment>Under a round&apos;s row: %1 the boards, &quot;5-6&quot;, come from the stand</extracomment>
        <translation>%1 dall&apos;appoggio</translation>
    </message>
    <message>
        <source>From round 2 on, the boards come from the stand.</source>
        <translation>Dal turno 2 i board vengono dal tavolo d&apos;appoggio.</translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are not played.</source>
        <extracomment>Under a round&apos;s row where nobody plays: %1 the boards, &quot;9-12&quot;, counted by %n</extracomment>
        <translation>
            <numerusform>Il board %1 non si gioca.</numerusform>
            <numerusform>I board %1 non si giocano.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are not played: they stay here.</source>
        <translation>
            <numerusform>Il board %1 non si gioca: resta qui.</numerusform>
            <numerusform>I board %1 non si giocano: restano qui.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are not played: put them on the stand.</source>
        <translation>
            <numerusform>Il board %1 non si gioca: va messo sul tavolo d&apos;appoggio.</numerusform>
            <numerusform>I board %1 non si giocano: vanno messi sul tavolo d&apos;appoggio.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are not played: pass them to Table %2.</source>
        <extracomment>%1 the boards, &quot;9-12&quot;, counted by %n; %2 is the table they go to</extracomment>
        <translation>
            <numerusform>Il board %1 non si gioca: va passato al tavolo %2.</numerusform>
            <numerusform>I board %1 non si giocano: vanno passati al tavolo %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are not played: pass them to Tables %2.</source>
        <extracomment>%1 the boards, &quot;9-12&quot;, counted by %n; %2 lists the tables they go to, &quot;2 and 3&quot;</extracomment>
        <translation>
            <numerusform>Il board %1 non si gioca: va passato ai tavoli %2.</numerusform>
            <numerusform>I board %1 non si giocano: vanno passati ai tavoli %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are not played: %2.</source>
        <extracomment>%1 the boards, &quot;9-12&quot;, counted by %n; %2 where each part goes, &quot;9-10 to 7; 11-12 stay&quot;</extracomment>
        <translation>
            <numerusform>Il board %1 non si gioca: %2.</numerusform>
            <numerusform>I board %1 non si giocano: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are played at Table %2.</source>
        <extracomment>Under a round&apos;s row where nobody plays: %1 the boards, counted by %n, are played at table %2</extracomment>
        <translation>
            <numerusform>Il board %1 si gioca al tavolo %2.</numerusform>
            <numerusform>I board %1 si giocano al tavolo %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Boards %1 are played at Tables %2.</source>
        <extracomment>%1 the boards, counted by %n; %2 lists the tables, &quot;1 and 2&quot;</extracomment>
        <translation>
            <numerusform>Il board %1 si gioca ai tavoli %2.</numerusform>
            <numerusform>I board %1 si giocano ai tavoli %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Arrow-switch: N/S play the E/W hands</source>
        <extracomment>Under a round&apos;s row: in this round the N/S pair plays the E/W cards</extracomment>
        <translation>Cambio di linea: N/S giocano le mani di E/O</translation>
    </message>
    <message>
        <source>Skip: %1 pairs skip a table</source>
        <extracomment>Under a round&apos;s row: after it the pairs of %1, &quot;N/S&quot; or &quot;E/W&quot;, go one table further</extracomment>
        <translation>Salto: le coppie %1 saltano un tavolo</translation>
    </message>
    <message>
        <source>The moves of table %1 are not the same after every round, as a Howell card tells them</source>
        <extracomment>A refusal: %1 is the table; the movement is not a Howell whose moves a card tells once</extracomment>
        <translation>Gli spostamenti del tavolo %1 non sono gli stessi dopo ogni turno, come li indica un cartellino Howell</translation>
    </message>
    <message>
        <source>The movement has no sections</source>
        <translation>Il movimento non ha sezioni</translation>
    </message>
    <message>
        <source>Section %1 of the movement has no tables</source>
        <extracomment>A refusal: %1 is the section&apos;s letters</extracomment>
        <translation>La sezione %1 del movimento non ha tavoli</translation>
    </message>
    <message>
        <source>Section text &quot;%1&quot; is longer than %2 characters</source>
        <extracomment>A refusal: %1 the letters given, %2 the most letters a section may have</extracomment>
        <translation>Il testo della sezione &quot;%1&quot; supera i %2 caratteri</translation>
    </message>
    <message>
        <source>the table card of table %1 does not fit the page, even in %2-point type: its rounds are wider than the page</source>
        <extracomment>A refusal, one clause after &quot;ostrana: &quot;: %1 the table, %2 the smallest size of type in points</extracomment>
        <translation>il cartellino del tavolo %1 non entra nella pagina, neanche in corpo %2: i suoi turni sono più larghi della pagina</translation>
    </message>
    <message>
        <source>the table card of table %1, %3 does not fit the page, even in %2-point type: its rounds are wider than the page</source>
        <extracomment>The same in a game of sections: %3 is &quot;Section B&quot;</extracomment>
        <translation>il cartellino del tavolo %1, %3 non entra nella pagina, neanche in corpo %2: i suoi turni sono più larghi della pagina</translation>
    </message>
    <message>
        <source>the table card of table %1 does not fit the page, even in %2-point type: its rounds are taller than the page</source>
        <translation>il cartellino del tavolo %1 non entra nella pagina, neanche in corpo %2: i suoi turni sono più alti della pagina</translation>
    </message>
    <message>
        <source>the table card of table %1, %3 does not fit the page, even in %2-point type: its rounds are taller than the page</source>
        <translation>il cartellino del tavolo %1, %3 non entra nella pagina, neanche in corpo %2: i suoi turni sono più alti della pagina</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <extracomment>A failure: the printer chosen (a print queue, a PDF file, a preview) cannot take the job</extracomment>
        <translation>La stampante scelta non è valida</translation>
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
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>1 alone</source>
        <extracomment>The only round, table or pair of a section, after &quot;whose rounds are&quot;</extracomment>
        <translation>solo 1</translation>
    </message>
    <message>
        <source>the movement</source>
        <extracomment>Where a round, table or pair is not, in a movement of one section</extracomment>
        <translation>il movimento</translation>
    </message>
    <message>
        <source>section %1</source>
        <extracomment>Where a round, table or pair is not, in a movement of several sections: %1 its name</extracomment>
        <translation>la sezione %1</translation>
    </message>
    <message>
        <source>pair %1</source>
        <extracomment>In the middle of a sentence: %1 a pair as the director writes it (&quot;7&quot;, &quot;7NS&quot;)</extracomment>
        <translation>la coppia %1</translation>
    </message>
    <message>
        <source>table %1</source>
        <extracomment>In the middle of a sentence: %1 a table</extracomment>
        <translation>il tavolo %1</translation>
    </message>
    <message>
        <source>tables %1</source>
        <extracomment>In the middle of a sentence: %1 tables as the director wrote them (&quot;3-5&quot;)</extracomment>
        <translation>i tavoli %1</translation>
    </message>
    <message>
        <source>the movement has no sections</source>
        <translation>il movimento non ha sezioni</translation>
    </message>
    <message>
        <source>section %1 is not in the movement: its sections are %2</source>
        <extracomment>%1 a section&apos;s name, %2 the sections listed (&quot;A and B&quot;)</extracomment>
        <translation>il movimento non ha la sezione %1: le sue sezioni sono %2</translation>
    </message>
    <message>
        <source>%1 is in no section of the movement</source>
        <extracomment>%1 &quot;pair 7&quot;, &quot;table 9&quot; or &quot;tables 3-5&quot;</extracomment>
        <translation>nessuna sezione del movimento contiene %1</translation>
    </message>
    <message>
        <source>%1 is in sections %2: name its section, as %3</source>
        <extracomment>%1 &quot;pair 7&quot;, &quot;table 9&quot; or &quot;tables 3-5&quot;, %2 the sections listed (&quot;A and B&quot;), %3 how to write it (&quot;A:7&quot;)</extracomment>
        <translation>le sezioni %2 contengono %1: indicane la sezione, come %3</translation>
    </message>
    <message>
        <source>pair %1 is in a two-winner section: name its line, as %2 or %3</source>
        <extracomment>%2 and %3 as the director writes them (&quot;7NS&quot;, &quot;7EW&quot;)</extracomment>
        <translation>la coppia %1 è in una sezione a due vincitori: indicane la linea, come %2 o %3</translation>
    </message>
    <message>
        <source>pair %1 names a line, but section %2 has one winner: name the pair as %3</source>
        <extracomment>%1 as written (&quot;7NS&quot;), %2 a section&apos;s name, %3 the pair&apos;s number</extracomment>
        <translation>la coppia %1 indica una linea, ma la sezione %2 ha un solo vincitore: scrivi la coppia come %3</translation>
    </message>
    <message>
        <source>pair %1 is not in %2</source>
        <extracomment>%2 &quot;the movement&quot; or &quot;section B&quot;</extracomment>
        <translation>%2 non ha la coppia %1</translation>
    </message>
    <message>
        <source>pair %1 is not in %2, whose pairs are %3</source>
        <extracomment>%2 &quot;the movement&quot; or &quot;section B&quot;, %3 its pairs (&quot;1 to 8&quot;, &quot;1, 3 and 5&quot;)</extracomment>
        <translation>%2 non ha la coppia %1: le sue coppie sono %3</translation>
    </message>
    <message>
        <source>pair %1 is not in %2, and the pair its half table misses would be %3</source>
        <extracomment>%2 &quot;the movement&quot; or &quot;section B&quot;, %3 a pair (&quot;8&quot;)</extracomment>
        <translation>%2 non ha la coppia %1, e la coppia che manca al suo mezzo tavolo sarebbe la %3</translation>
    </message>
    <message>
        <source>pair %1 has no place in round %2: no %3 seat is free there</source>
        <extracomment>%3 the pair&apos;s line, &quot;N/S&quot; or &quot;E/W&quot;</extracomment>
        <translation>la coppia %1 non ha posto nel turno %2: lì non c&apos;è un posto %3 libero</translation>
    </message>
    <message>
        <source>pair %1 has no place in round %2: no pair sits out there</source>
        <translation>la coppia %1 non ha posto nel turno %2: lì nessuna coppia riposa</translation>
    </message>
    <message>
        <source>pair %1 has places at tables %2 in round %3 and takes only one: give it the rounds where one pair waits</source>
        <extracomment>%2 the tables listed (&quot;2 and 5&quot;)</extracomment>
        <translation>la coppia %1 ha posto ai tavoli %2 nel turno %3 e ne prende uno solo: indicale i turni in cui una coppia aspetta</translation>
    </message>
    <message>
        <source>pair %1 would play against itself at table %2 in round %3</source>
        <translation>la coppia %1 giocherebbe contro se stessa al tavolo %2 nel turno %3</translation>
    </message>
    <message>
        <source>pair %1 is already at table %2 in round %3</source>
        <translation>la coppia %1 è già al tavolo %2 nel turno %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a pair and its rounds: write PAIR@ROUNDS, as 7@1, 7@6- or 7@1-2 (7NS@1 for a pair of a two-winner section)</source>
        <extracomment>%1 what the director wrote; PAIR@ROUNDS and the examples are typed as they are (NS, EW)</extracomment>
        <translation>&quot;%1&quot; non è una coppia con i suoi turni: scrivi PAIR@ROUNDS, come 7@1, 7@6- o 7@1-2 (7NS@1 per una coppia di una sezione a due vincitori)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: rounds start at 1</source>
        <extracomment>%1 what the director wrote (&quot;7@0&quot;)</extracomment>
        <translation>&quot;%1&quot;: i turni iniziano da 1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the rounds run backwards: give the first round first</source>
        <extracomment>%1 what the director wrote (&quot;7@5-2&quot;)</extracomment>
        <translation>&quot;%1&quot;: i turni vanno all&apos;indietro: indica prima il primo turno</translation>
    </message>
    <message>
        <source>%1 is in no section of the movement: name the section it joins, as %2</source>
        <extracomment>%1 &quot;pair 8&quot;, %2 how to write it (&quot;A:8@3&quot;)</extracomment>
        <translation>nessuna sezione del movimento contiene %1: indica la sezione in cui entra, come %2</translation>
    </message>
    <message>
        <source>round %1 is not in %2, whose rounds are %3</source>
        <extracomment>%2 &quot;the movement&quot; or &quot;section B&quot;, %3 its rounds (&quot;1 to 7&quot;, &quot;1 and 2&quot;, &quot;1 alone&quot;)</extracomment>
        <translation>%2 non ha il turno %1: i suoi turni sono %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a pair or pairs: write 7, 3-5 or, in a two-winner section, 7NS or 3-5EW</source>
        <extracomment>%1 what the director wrote; the examples are typed as they are (NS, EW)</extracomment>
        <translation>&quot;%1&quot; non è una coppia né più coppie: scrivi 7, 3-5 o, in una sezione a due vincitori, 7NS o 3-5EW</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a table or tables: write 4 or 3-5</source>
        <extracomment>%1 what the director wrote</extracomment>
        <translation>&quot;%1&quot; non è un tavolo né più tavoli: scrivi 4 o 3-5</translation>
    </message>
    <message>
        <source>table %1 is not in %2, whose tables are %3</source>
        <extracomment>%2 &quot;the movement&quot; or &quot;section B&quot;, %3 its tables (&quot;1 to 7&quot;, &quot;1 and 2&quot;, &quot;1 alone&quot;)</extracomment>
        <translation>%2 non ha il tavolo %1: i suoi tavoli sono %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--check and --language cannot be used together: --check prints the findings alone</source>
        <translation>--check e --language non si possono usare insieme: --check stampa solo le verifiche</translation>
    </message>
    <message>
        <source>--movement and --language cannot be used together: --movement writes the movement file and prints nothing</source>
        <translation>--movement e --language non si possono usare insieme: --movement scrive il file di movimento e non stampa nulla</translation>
    </message>
    <message>
        <source>unknown language %1: use one of %2</source>
        <extracomment>%1 is the code given, %2 the codes Ostrana has: &quot;en, nl, de, ...&quot;</extracomment>
        <translation>lingua sconosciuta %1: usane una tra %2</translation>
    </message>
    <message>
        <source>%1 to %2, or a half table %3 to %4 (or %5.5)</source>
        <extracomment>The numbers of tables a command takes: %1 to %2 whole tables, %3 to %4 half tables (&quot;2½&quot;), %5.5 the first half table written with a point</extracomment>
        <translation>da %1 a %2, o con mezzo tavolo da %3 a %4 (o %5.5)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The end of the list of papers: %1 those before the last (&quot;A4, Letter&quot;), %2 the last</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>--guides and --movement cannot be used together: choose one</source>
        <translation>--guides e --movement non si possono usare insieme: scegline uno</translation>
    </message>
    <message>
        <source>--movement and %1 cannot be used together: --movement writes the movement file and prints nothing</source>
        <extracomment>%1 is an option (&quot;--pdf&quot;)</extracomment>
        <translation>--movement e %1 non si possono usare insieme: --movement scrive il file di movimento e non stampa nulla</translation>
    </message>
    <message>
        <source>--movement needs a file name, or - for standard output</source>
        <translation>--movement richiede un nome di file, o - per l&apos;output standard</translation>
    </message>
    <message>
        <source>--guides and --single cannot be used together: the guides are of the whole movement</source>
        <translation>--guides e --single non si possono usare insieme: le schede di percorso sono dell&apos;intero movimento</translation>
    </message>
    <message>
        <source>%1 written to %2</source>
        <extracomment>%1 what the movement file holds (&quot;7 rounds of the movement for 4½ tables&quot;), %2 its path</extracomment>
        <translation>%1: scritto in %2</translation>
    </message>
    <message>
        <source>standard output is closed</source>
        <translation>l&apos;output standard è chiuso</translation>
    </message>
    <message>
        <source>PDF</source>
        <extracomment>What a file holds, in &quot;give the PDF a file name&quot;</extracomment>
        <translation>PDF</translation>
    </message>
    <message>
        <source>the PDF</source>
        <extracomment>What is written, in &quot;cannot write the PDF to standard output: ...&quot;</extracomment>
        <translation>il PDF</translation>
    </message>
    <message>
        <source>movement file</source>
        <extracomment>What a file holds, in &quot;give the movement file a file name&quot;</extracomment>
        <translation>file di movimento</translation>
    </message>
    <message>
        <source>the movement</source>
        <extracomment>What is written, in &quot;cannot write the movement to standard output: ...&quot;</extracomment>
        <translation>il movimento</translation>
    </message>
    <message>
        <source>cannot write %1 to standard output: %2</source>
        <extracomment>%1 what was to be written (&quot;the PDF&quot;), %2 why it was not (&quot;Broken pipe&quot;)</extracomment>
        <translation>impossibile scrivere %1 sull&apos;output standard: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 the file&apos;s path, %2 why it was not written (&quot;the file is read-only&quot;)</extracomment>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>there are no printers</source>
        <translation>non ci sono stampanti</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <extracomment>A line of --list-printers: %1 is the default printer&apos;s name</extracomment>
        <translation>%1 (predefinita)</translation>
    </message>
    <message>
        <source>%1: %2 tables, %3 pairs, %4 rounds of %5 boards, one winner. %6.</source>
        <extracomment>A line of &quot;ostrana movements&quot;: %1 the movement&apos;s name, %2 tables, %3 pairs, %4 rounds, %5 boards a round, %6 the movement&apos;s description</extracomment>
        <translation>%1: %2 tavoli, %3 coppie, %4 turni da %5 board, un vincitore. %6.</translation>
    </message>
    <message>
        <source>%1: %2 tables, %3 pairs, %4 rounds of %5 boards, two winners. %6.</source>
        <translation>%1: %2 tavoli, %3 coppie, %4 turni da %5 board, due vincitori. %6.</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <extracomment>%1 says which font stands in for which</extracomment>
        <translation>avviso: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n rounds of the movement for %1 tables</source>
        <extracomment>What a movement file written holds: %n its rounds, %1 the tables (&quot;4½&quot;, &quot;7 and 8&quot;)</extracomment>
        <translation>
            <numerusform>%n turno del movimento per %1 tavoli</numerusform>
            <numerusform>%n turni del movimento per %1 tavoli</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rounds of the Mitchell movement for %1 tables</source>
        <translation>
            <numerusform>%n turno del movimento Mitchell per %1 tavoli</numerusform>
            <numerusform>%n turni del movimento Mitchell per %1 tavoli</numerusform>
        </translation>
    </message>
    <message>
        <source>No card differs from %1: nothing printed</source>
        <extracomment>%1 is the movement file as first printed</extracomment>
        <translation>Nessun cartellino differisce da %1: non è stato stampato nulla</translation>
    </message>
    <message>
        <source>The movement of %1</source>
        <extracomment>What a movement file written holds: %1 the file it was read from</extracomment>
        <translation>Il movimento di %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The end of a list: %1 the items before the last, %2 the last (&quot;howell and mitchell&quot;)</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>unknown option %1 (see ostrana --help)</source>
        <extracomment>%1 is the option as written (&quot;--colour&quot;)</extracomment>
        <translation>opzione sconosciuta %1 (vedi ostrana --help)</translation>
    </message>
    <message>
        <source>%1 (see ostrana --help)</source>
        <extracomment>%1 is Qt&apos;s own words for an option given without its value, or with one it takes none</extracomment>
        <translation>%1 (vedi ostrana --help)</translation>
    </message>
    <message>
        <source>%1 to %2%3</source>
        <extracomment>The numbers an option takes: %1 the least, %2 the most, %3 nothing or what they are for (&quot; for 4½ tables&quot;)</extracomment>
        <translation>da %1 a %2%3</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number: use %3</source>
        <extracomment>%1 the option (&quot;--rounds&quot;), %2 the value given, %3 the numbers it takes (&quot;1 to 7&quot;)</extracomment>
        <translation>%1 %2 non è un numero intero: usa %3</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3</source>
        <translation>%1 %2 è fuori dall&apos;intervallo %3</translation>
    </message>
    <message>
        <source>for %1 tables</source>
        <extracomment>What the numbers an option takes are for, after &quot;1 to 7&quot;: %1 the tables (&quot;4½&quot;, &quot;7 and 8&quot;)</extracomment>
        <translation>per %1 tavoli</translation>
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
            <numerusform>--section %1 dà %n nome per %2 sezioni: danne uno per ciascuna, separati da virgole</numerusform>
            <numerusform>--section %1 dà %n nomi per %2 sezioni: danne uno per ciascuna, separati da virgole</numerusform>
        </translation>
    </message>
    <message>
        <source>--section %1 leaves a section without a name: give each one letter or more</source>
        <translation>--section %1 lascia una sezione senza nome: dai a ciascuna una o più lettere</translation>
    </message>
    <message>
        <source>--section %1 names two sections %2: give each its own</source>
        <extracomment>%1 the names given (&quot;A,B,A&quot;), %2 the name given twice</extracomment>
        <translation>--section %1 chiama %2 due sezioni: dai a ciascuna il suo nome</translation>
    </message>
    <message>
        <source>--cards chooses the table cards: not with --guides or --movement</source>
        <translation>--cards sceglie i cartellini: non con --guides o --movement</translation>
    </message>
    <message>
        <source>--cards %1 is not a kind of card: use classic or moves</source>
        <translation>--cards %1 non è un tipo di cartellino: usa classic o moves</translation>
    </message>
    <message>
        <source>%1 is not a number of tables for howell: use %2</source>
        <extracomment>%1 the tables given, %2 the numbers of tables the Howell takes</extracomment>
        <translation>%1 non è un numero di tavoli per howell: usa %2</translation>
    </message>
    <message>
        <source>%1 sections are too many for one game: give at most %2</source>
        <translation>%1 sezioni sono troppe per una gara: danne al più %2</translation>
    </message>
    <message>
        <source>--cards classic is for one Howell of %1 to %2 tables without --section: there is no classic card for %3 tables</source>
        <extracomment>%1 and %2 the fewest and most tables of a classic Howell card, %3 the tables given</extracomment>
        <translation>--cards classic è per un solo Howell da %1 a %2 tavoli senza --section: non c&apos;è un cartellino classico per %3 tavoli</translation>
    </message>
    <message>
        <source>--arrow-switch %1 is not auto or rounds from 1 to %2%3, such as %4</source>
        <extracomment>%1 the rounds given, %2 the last round, %3 what the rounds are for (&quot; for 7 tables&quot;), %4 an example (&quot;6,7&quot;)</extracomment>
        <translation>--arrow-switch %1 non è auto né turni da 1 a %2%3, come %4</translation>
    </message>
    <message>
        <source>--arrow-switch %1 names round %2 twice</source>
        <translation>--arrow-switch %1 indica due volte il turno %2</translation>
    </message>
    <message>
        <source>%1 is not a number of tables for mitchell: use %2</source>
        <extracomment>%1 the tables given, %2 the numbers of tables the Mitchell takes</extracomment>
        <translation>%1 non è un numero di tavoli per mitchell: usa %2</translation>
    </message>
    <message>
        <source>--cards classic is for one Mitchell of %1 to %2 tables with at most --section and --single: its card shows no moves</source>
        <translation>--cards classic è per un solo Mitchell da %1 a %2 tavoli con al più --section e --single: il suo cartellino non mostra gli spostamenti</translation>
    </message>
    <message>
        <source>--single is for one section: the last table of which is not clear</source>
        <translation>--single è per una sola sezione: con più sezioni non è chiaro quale sia l&apos;ultimo tavolo</translation>
    </message>
    <message>
        <source>--missing %1 is not a line: use ns or ew</source>
        <translation>--missing %1 non è una linea: usa ns o ew</translation>
    </message>
    <message numerus="yes">
        <source>--missing is for a half table, such as %1: %2 tables have no pair missing</source>
        <extracomment>%1 a half table (&quot;7½&quot;), %2 the tables given, %n their count (&quot;7&quot;)</extracomment>
        <translation>
            <numerusform>--missing è per un mezzo tavolo, come %1: con %2 tavolo non manca nessuna coppia</numerusform>
            <numerusform>--missing è per un mezzo tavolo, come %1: con %2 tavoli non manca nessuna coppia</numerusform>
        </translation>
    </message>
    <message>
        <source>--missing ew is not for a hesitation Mitchell: its half table lacks N/S pair 1</source>
        <translation>--missing ew non è per un Mitchell hesitation: al suo mezzo tavolo manca la coppia N/S 1</translation>
    </message>
    <message>
        <source>--even %1 is not a form of the even-table Mitchell: use skip or relay</source>
        <translation>--even %1 non è una forma del Mitchell a tavoli pari: usa skip o relay</translation>
    </message>
    <message numerus="yes">
        <source>--even is for a plain Mitchell of an even number of tables: %1 tables have no skip or relay</source>
        <extracomment>%1 the tables given (&quot;7&quot;, &quot;7½&quot;), %n the whole tables of them</extracomment>
        <translation>
            <numerusform>--even è per un Mitchell semplice con un numero pari di tavoli: con %1 tavolo non ci sono salto né relais</numerusform>
            <numerusform>--even è per un Mitchell semplice con un numero pari di tavoli: con %1 tavoli non ci sono salto né relais</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no Mitchell movement for %1 tables: use %2 to %3 tables</source>
        <translation>non esiste un movimento Mitchell per %1 tavoli: usa da %2 a %3 tavoli</translation>
    </message>
    <message>
        <source>--hesitation is for an odd number of tables, a half table included: %1 tables have no hesitation Mitchell</source>
        <extracomment>%1 the tables given (&quot;8&quot;)</extracomment>
        <translation>--hesitation è per un numero dispari di tavoli, mezzo tavolo incluso: per %1 tavoli non c&apos;è un Mitchell hesitation</translation>
    </message>
    <message>
        <source>for %1 tables with a skip</source>
        <extracomment>What the numbers an option takes are for, after &quot;1 to 7&quot;: %1 the tables (&quot;8&quot;)</extracomment>
        <translation>per %1 tavoli con salto</translation>
    </message>
    <message>
        <source>for %1 tables with a relay</source>
        <translation>per %1 tavoli con relais</translation>
    </message>
    <message>
        <source>--title %1 %2</source>
        <extracomment>%1 the title given, %2 what is wrong with it (&quot;has 61 characters: at most 60&quot;)</extracomment>
        <translation>--title %1 %2</translation>
    </message>
    <message>
        <source>movement needs the name of a movement file</source>
        <translation>movement richiede il nome di un file di movimento</translation>
    </message>
    <message>
        <source>--encoding %1 is not an encoding the file can be read in: use %2, %3 or %4</source>
        <extracomment>%1 the encoding given, %2 to %4 those the option takes</extracomment>
        <translation>--encoding %1 non è una codifica in cui si possa leggere il file: usa %2, %3 o %4</translation>
    </message>
    <message>
        <source>--check and --movement cannot be used together: choose one</source>
        <translation>--check e --movement non si possono usare insieme: scegline uno</translation>
    </message>
    <message>
        <source>--check and --%1 cannot be used together: --check prints the findings alone</source>
        <extracomment>%1 is an option&apos;s name (&quot;pdf&quot;)</extracomment>
        <translation>--check e --%1 non si possono usare insieme: --check stampa solo le verifiche</translation>
    </message>
    <message>
        <source>--movement and --title cannot be used together: a movement file has no title</source>
        <translation>--movement e --title non si possono usare insieme: un file di movimento non ha titolo</translation>
    </message>
    <message>
        <source>--%1 is for %2, not %3</source>
        <extracomment>%1 an option&apos;s name (&quot;rounds&quot;), %2 the commands that take it (&quot;howell and mitchell&quot;), %3 the command given</extracomment>
        <translation>--%1 è per %2, non per %3</translation>
    </message>
    <message>
        <source>--movement and --%1 cannot be used together: --movement writes the movement file and prints nothing</source>
        <extracomment>%1 is an option&apos;s name (&quot;tables&quot;)</extracomment>
        <translation>--movement e --%1 non si possono usare insieme: --movement scrive il file di movimento e non stampa nulla</translation>
    </message>
    <message>
        <source>--changed-from needs the movement file as first printed</source>
        <translation>--changed-from richiede il file di movimento come stampato la prima volta</translation>
    </message>
    <message>
        <source>--changed-from and --%1 cannot be used together: --changed-from prints the cards that differ and a new master sheet</source>
        <extracomment>%1 is an option&apos;s name (&quot;tables&quot;)</extracomment>
        <translation>--changed-from e --%1 non si possono usare insieme: --changed-from stampa i cartellini diversi e un nuovo prospetto generale</translation>
    </message>
    <message>
        <source>--single and --%1 cannot be used together: choose one</source>
        <extracomment>%1 is an option&apos;s name (&quot;tables&quot;)</extracomment>
        <translation>--single e --%1 non si possono usare insieme: scegline uno</translation>
    </message>
    <message>
        <source>%1 needs a list, as 3,5-7</source>
        <extracomment>%1 is the option (&quot;--tables&quot;)</extracomment>
        <translation>%1 richiede un elenco, come 3,5-7</translation>
    </message>
    <message>
        <source>--pdf and --printer cannot be used together: choose one</source>
        <translation>--pdf e --printer non si possono usare insieme: scegline uno</translation>
    </message>
    <message>
        <source>--pdf needs a file name</source>
        <translation>--pdf richiede un nome di file</translation>
    </message>
    <message>
        <source>--printer needs a printer name (see ostrana --list-printers)</source>
        <translation>--printer richiede il nome di una stampante (vedi ostrana --list-printers)</translation>
    </message>
    <message>
        <source>unknown paper %1: use %2</source>
        <extracomment>%1 the paper given, %2 the papers Ostrana knows (&quot;A4, Letter or Legal&quot;)</extracomment>
        <translation>formato di carta sconosciuto %1: usa %2</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <extracomment>%1 is an option&apos;s name (&quot;pdf&quot;)</extracomment>
        <translation>--%1 è dato più di una volta</translation>
    </message>
    <message>
        <source>--list-printers takes no other arguments</source>
        <translation>--list-printers non accetta altri argomenti</translation>
    </message>
    <message>
        <source>movements takes no other arguments</source>
        <translation>movements non accetta altri argomenti</translation>
    </message>
    <message>
        <source>nothing to do: give howell TABLES, mitchell TABLES or movement FILE (see ostrana --help)</source>
        <extracomment>The commands and their operands are written as the command line takes them</extracomment>
        <translation>niente da fare: indica howell TABLES, mitchell TABLES o movement FILE (vedi ostrana --help)</translation>
    </message>
    <message>
        <source>unknown command %1: use howell, mitchell or movement</source>
        <translation>comando sconosciuto %1: usa howell, mitchell o movement</translation>
    </message>
    <message>
        <source>%1 needs a movement file (see ostrana --help)</source>
        <extracomment>%1 the command (&quot;howell&quot;), %2 the numbers of tables it takes</extracomment>
        <translation>%1 richiede un file di movimento (vedi ostrana --help)</translation>
    </message>
    <message>
        <source>%1 needs the number of tables: %2</source>
        <translation>%1 richiede il numero di tavoli: %2</translation>
    </message>
    <message>
        <source>unexpected argument %1 after %2 %3</source>
        <extracomment>%1 the argument, %2 the command, %3 its operand (&quot;howell 7&quot;)</extracomment>
        <translation>argomento inatteso %1 dopo %2 %3</translation>
    </message>
    <message>
        <source>--names needs the file of the pairs&apos; names</source>
        <translation>--names richiede il file dei nomi delle coppie</translation>
    </message>
    <message>
        <source>--%1 is for the guides: give --guides too</source>
        <extracomment>%1 is an option&apos;s name (&quot;names&quot;)</extracomment>
        <translation>--%1 è per le schede di percorso: indica anche --guides</translation>
    </message>
    <message>
        <source>cannot write %1 to standard output: it is the movement file being read</source>
        <extracomment>%1 what would be written (&quot;the PDF&quot;, &quot;the movement&quot;)</extracomment>
        <translation>impossibile scrivere %1 sull&apos;output standard: è il file di movimento che si sta leggendo</translation>
    </message>
    <message>
        <source>cannot write %1: it is the movement file being read; give the %2 another name</source>
        <translation>impossibile scrivere %1: è il file di movimento che si sta leggendo; scegli un altro nome per il %2</translation>
    </message>
    <message>
        <source>standard output is a terminal: give --pdf a file name, or send standard output to a file or a program</source>
        <translation>l&apos;output standard è un terminale: dai a --pdf un nome di file, o manda l&apos;output standard a un file o a un programma</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>did not understand the request (bad request)</source>
        <translation>non ha capito la richiesta (bad request)</translation>
    </message>
    <message>
        <source>does not let this user print (forbidden)</source>
        <translation>non permette a questo utente di stampare (forbidden)</translation>
    </message>
    <message>
        <source>asks who is printing, which this program cannot prove (not authenticated)</source>
        <translation>chiede chi stampa, cosa che questo programma non può provare (not authenticated)</translation>
    </message>
    <message>
        <source>does not let this user do that (not authorized)</source>
        <translation>non permette a questo utente di farlo (not authorized)</translation>
    </message>
    <message>
        <source>cannot do that (not possible)</source>
        <translation>non può farlo (not possible)</translation>
    </message>
    <message>
        <source>gave up waiting for the rest of the request (timeout)</source>
        <translation>ha smesso di attendere il resto della richiesta (timeout)</translation>
    </message>
    <message>
        <source>has no such printer (not found)</source>
        <translation>non ha questa stampante (not found)</translation>
    </message>
    <message>
        <source>no longer has that printer (gone)</source>
        <translation>non ha più quella stampante (gone)</translation>
    </message>
    <message>
        <source>cannot take a job this large (request too large)</source>
        <translation>non può accettare un lavoro così grande (request too large)</translation>
    </message>
    <message>
        <source>cannot take a value this long (value too long)</source>
        <translation>non può accettare un valore così lungo (value too long)</translation>
    </message>
    <message>
        <source>does not take PDF documents (document format not supported)</source>
        <translation>non accetta documenti PDF (document format not supported)</translation>
    </message>
    <message>
        <source>does not take the job&apos;s settings (attributes not supported)</source>
        <translation>non accetta le impostazioni del lavoro (attributes not supported)</translation>
    </message>
    <message>
        <source>does not take the printer&apos;s address (URI scheme not supported)</source>
        <translation>non accetta l&apos;indirizzo della stampante (URI scheme not supported)</translation>
    </message>
    <message>
        <source>does not take the request&apos;s character set (charset not supported)</source>
        <translation>non accetta il set di caratteri della richiesta (charset not supported)</translation>
    </message>
    <message>
        <source>finds the job&apos;s settings in conflict (conflicting attributes)</source>
        <translation>trova in conflitto le impostazioni del lavoro (conflicting attributes)</translation>
    </message>
    <message>
        <source>does not take compressed documents (compression not supported)</source>
        <translation>non accetta documenti compressi (compression not supported)</translation>
    </message>
    <message>
        <source>could not uncompress the document (compression error)</source>
        <translation>non è riuscito a decomprimere il documento (compression error)</translation>
    </message>
    <message>
        <source>could not read the document (document format error)</source>
        <translation>non è riuscito a leggere il documento (document format error)</translation>
    </message>
    <message>
        <source>could not fetch the document (document access error)</source>
        <translation>non è riuscito a prendere il documento (document access error)</translation>
    </message>
    <message>
        <source>failed inside (internal error)</source>
        <translation>ha avuto un errore interno (internal error)</translation>
    </message>
    <message>
        <source>does not do what this program asked (operation not supported)</source>
        <translation>non fa ciò che questo programma ha chiesto (operation not supported)</translation>
    </message>
    <message>
        <source>is not available now (service unavailable)</source>
        <translation>ora non è disponibile (service unavailable)</translation>
    </message>
    <message>
        <source>does not speak this program&apos;s version of IPP (version not supported)</source>
        <translation>non parla la versione di IPP di questo programma (version not supported)</translation>
    </message>
    <message>
        <source>reports a fault in the printer (device error)</source>
        <translation>segnala un guasto nella stampante (device error)</translation>
    </message>
    <message>
        <source>had a passing fault: try again (temporary error)</source>
        <translation>ha avuto un errore passeggero: riprova (temporary error)</translation>
    </message>
    <message>
        <source>says the printer does not take jobs now (not accepting jobs)</source>
        <translation>dice che la stampante ora non accetta lavori (not accepting jobs)</translation>
    </message>
    <message>
        <source>is busy: try again later (busy)</source>
        <translation>è occupato: riprova più tardi (busy)</translation>
    </message>
    <message>
        <source>canceled the job (job canceled)</source>
        <translation>ha annullato il lavoro (job canceled)</translation>
    </message>
    <message>
        <source>does not take jobs of several documents (multiple documents not supported)</source>
        <translation>non accetta lavori di più documenti (multiple documents not supported)</translation>
    </message>
    <message>
        <source>says the printer is switched off (printer deactivated)</source>
        <translation>dice che la stampante è disattivata (printer deactivated)</translation>
    </message>
    <message>
        <source>has too many jobs to take one more (too many jobs)</source>
        <translation>ha troppi lavori per accettarne un altro (too many jobs)</translation>
    </message>
    <message>
        <source>has too many documents to take one more (too many documents)</source>
        <translation>ha troppi documenti per accettarne un altro (too many documents)</translation>
    </message>
    <message>
        <source>did not understand the request (HTTP 400)</source>
        <translation>non ha capito la richiesta (HTTP 400)</translation>
    </message>
    <message>
        <source>asks for a password, which this program cannot give</source>
        <translation>chiede una password, che questo programma non può dare</translation>
    </message>
    <message>
        <source>does not let this computer print</source>
        <translation>non permette a questo computer di stampare</translation>
    </message>
    <message>
        <source>has no print service at that address (HTTP 404)</source>
        <translation>non ha un servizio di stampa a quell&apos;indirizzo (HTTP 404)</translation>
    </message>
    <message>
        <source>does not take print requests (HTTP 405)</source>
        <translation>non accetta richieste di stampa (HTTP 405)</translation>
    </message>
    <message>
        <source>cannot take a job this large (HTTP 413)</source>
        <translation>non può accettare un lavoro così grande (HTTP 413)</translation>
    </message>
    <message>
        <source>takes only encrypted connections, which this program cannot make</source>
        <translation>accetta solo connessioni cifrate, che questo programma non sa stabilire</translation>
    </message>
    <message>
        <source>failed inside (internal error, HTTP 500)</source>
        <translation>ha avuto un errore interno (internal error, HTTP 500)</translation>
    </message>
    <message>
        <source>does not take print requests (HTTP 501)</source>
        <translation>non accetta richieste di stampa (HTTP 501)</translation>
    </message>
    <message>
        <source>could not reach the print server behind it (HTTP 502)</source>
        <translation>non ha raggiunto il server di stampa che ha dietro (HTTP 502)</translation>
    </message>
    <message>
        <source>is busy or not available now (HTTP 503)</source>
        <translation>è occupato o ora non è disponibile (HTTP 503)</translation>
    </message>
    <message>
        <source>could not reach the print server behind it in time (HTTP 504)</source>
        <translation>non ha raggiunto in tempo il server di stampa che ha dietro (HTTP 504)</translation>
    </message>
    <message>
        <source>refused the request (%1)</source>
        <extracomment>After &quot;The print server at HOST &quot;; %1 is the status (&quot;IPP status 0x0420&quot;)</extracomment>
        <translation>ha rifiutato la richiesta (%1)</translation>
    </message>
    <message>
        <source>failed (%1)</source>
        <translation>ha fallito (%1)</translation>
    </message>
    <message>
        <source>answered with a status this program does not know (%1)</source>
        <translation>ha risposto con uno stato che questo programma non conosce (%1)</translation>
    </message>
    <message>
        <source>sent this program to another address (a redirect, %1), which it does not follow</source>
        <translation>ha mandato questo programma a un altro indirizzo (un redirect, %1), che non segue</translation>
    </message>
    <message>
        <source>answered without a print server&apos;s reply (%1)</source>
        <translation>ha risposto senza una risposta da server di stampa (%1)</translation>
    </message>
    <message>
        <source>The print server at %1 %2</source>
        <extracomment>%1 is the print server&apos;s address, %2 what it did (&quot;does not answer&quot;)</extracomment>
        <translation>Il server di stampa su %1 %2</translation>
    </message>
    <message>
        <source>No print server is running at %1</source>
        <translation>Nessun server di stampa è in esecuzione su %1</translation>
    </message>
    <message>
        <source>The print server is set to %1, whose port %2 is not a port number (1 to 65535)</source>
        <extracomment>%1 is the print server&apos;s address, %2 the port it gives</extracomment>
        <translation>Il server di stampa è impostato su %1, la cui porta %2 non è un numero di porta (da 1 a 65535)</translation>
    </message>
    <message>
        <source>%1 sent to %2, but the print server did not confirm it: look at the queue before printing again</source>
        <extracomment>%1 is what was sent (&quot;14 cards&quot;, &quot;Guides&quot;), %2 the printer&apos;s name</extracomment>
        <translation>%1: inviato a %2, ma il server di stampa non l&apos;ha confermato: controlla la coda prima di stampare di nuovo</translation>
    </message>
    <message>
        <source>The cards could not be made because of a fault in this program</source>
        <translation>Non è stato possibile creare i cartellini per un errore di questo programma</translation>
    </message>
    <message>
        <source>There was not enough memory to make the cards</source>
        <translation>Non c&apos;era memoria sufficiente per creare i cartellini</translation>
    </message>
    <message>
        <source>does not answer</source>
        <extracomment>After &quot;The print server at HOST &quot;</extracomment>
        <translation>non risponde</translation>
    </message>
    <message>
        <source>closed the connection</source>
        <translation>ha chiuso la connessione</translation>
    </message>
    <message>
        <source>answered with something that is not a print server&apos;s reply</source>
        <translation>ha risposto con qualcosa che non è una risposta da server di stampa</translation>
    </message>
    <message>
        <source>The job</source>
        <extracomment>What was sent, in &quot;The job sent to PRINTER, but the print server did not confirm it&quot;</extracomment>
        <translation>Il lavoro</translation>
    </message>
    <message>
        <source>PDF</source>
        <extracomment>What a file holds, in &quot;give the PDF a file name&quot;</extracomment>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Printing is set up to use encrypted connections only, which this program cannot make</source>
        <translation>La stampa è impostata per usare solo connessioni cifrate, che questo programma non sa stabilire</translation>
    </message>
    <message>
        <source>Cannot write the PDF to standard output: %1</source>
        <extracomment>%1 why the PDF was not written (&quot;Broken pipe&quot;)</extracomment>
        <translation>Impossibile scrivere il PDF sull&apos;output standard: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 the file&apos;s path, in quotes, %2 why it was not written</extracomment>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>font &quot;%1&quot; is not installed and &quot;%2&quot; stands in for it, so texts may not fit the cards as designed; install the package fonts-liberation2</source>
        <extracomment>%1 the font the cards are set in, %2 the one that stands in for it</extracomment>
        <translation>il font &quot;%1&quot; non è installato e lo sostituisce &quot;%2&quot;, quindi i testi potrebbero non stare nei cartellini come previsto; installa il pacchetto fonts-liberation2</translation>
    </message>
    <message>
        <source>no printer is named %1: there are no printers</source>
        <extracomment>%1 is the printer&apos;s name as given</extracomment>
        <translation>nessuna stampante si chiama %1: non ci sono stampanti</translation>
    </message>
    <message>
        <source>no printer is named %1 (see ostrana --list-printers)</source>
        <translation>nessuna stampante si chiama %1 (vedi ostrana --list-printers)</translation>
    </message>
    <message>
        <source>the printer %1&apos;s paper (%2 x %3 mm) is smaller than A6</source>
        <extracomment>%1 the printer&apos;s name, %2 and %3 its paper&apos;s width and height in millimetres</extracomment>
        <translation>la carta della stampante %1 (%2 x %3 mm) è più piccola dell&apos;A6</translation>
    </message>
    <message>
        <source>the printer %1 does not take %2 paper</source>
        <extracomment>%1 the printer&apos;s name, %2 the paper (&quot;A4&quot;)</extracomment>
        <translation>la stampante %1 non accetta carta %2</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it is a folder; give the %1 a file name</source>
        <extracomment>Why a file cannot be written, after &quot;cannot write PATH: &quot;; %1 is what it holds (&quot;PDF&quot;, &quot;movement file&quot;)</extracomment>
        <translation>è una cartella; scegli un nome di file per il %1</translation>
    </message>
    <message>
        <source>it is not a regular file; give the %1 a file name</source>
        <translation>non è un file normale; scegli un nome di file per il %1</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <extracomment>%1 is the folder&apos;s path</extracomment>
        <translation>la cartella %1 non esiste</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <extracomment>%1 is a path that should be a folder</extracomment>
        <translation>%1 non è una cartella</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>il file è di sola lettura</translation>
    </message>
    <message>
        <source>the folder %1 is not writable</source>
        <translation>la cartella %1 non è scrivibile</translation>
    </message>
    <message>
        <source>the %1 could not be written</source>
        <translation>non è stato possibile scrivere il %1</translation>
    </message>
    <message>
        <source>the %1 could not be written completely</source>
        <translation>non è stato possibile scrivere per intero il %1</translation>
    </message>
</context>
<context>
    <name>Findings</name>
    <message>
        <source>Section %1: %2</source>
        <extracomment>The first line of a section&apos;s findings: %1 the section&apos;s name (A, B...), %2 its counts (&quot;5 pairs, one winner; 3 tables, 3 rounds, 10 boards.&quot;)</extracomment>
        <translation>Sezione %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <translation>
            <numerusform>%n coppia</numerusform>
            <numerusform>%n coppie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n N/S pairs</source>
        <translation>
            <numerusform>%n coppia N/S</numerusform>
            <numerusform>%n coppie N/S</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n E/W pairs</source>
        <translation>
            <numerusform>%n coppia E/O</numerusform>
            <numerusform>%n coppie E/O</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 N/S and %2 E/W pairs</source>
        <extracomment>The pairs of a two-winner section, neither count 1: %1 the N/S pairs, %2 the E/W pairs</extracomment>
        <translation>%1 coppie N/S e %2 E/O</translation>
    </message>
    <message numerus="yes">
        <source>%n tables</source>
        <translation>
            <numerusform>%n tavolo</numerusform>
            <numerusform>%n tavoli</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rounds</source>
        <translation>
            <numerusform>%n turno</numerusform>
            <numerusform>%n turni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n boards</source>
        <translation>
            <numerusform>%n board</numerusform>
            <numerusform>%n board</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, one winner; %2, %3, %4.</source>
        <extracomment>%1 the pairs counted (&quot;5 pairs&quot;), %2 the tables, %3 the rounds, %4 the boards, each counted</extracomment>
        <translation>%1, un vincitore; %2, %3, %4.</translation>
    </message>
    <message>
        <source>%1, two winners; %2, %3, %4.</source>
        <extracomment>%1 the pairs of both lines (&quot;9 N/S and 9 E/W pairs&quot;), %2 the tables, %3 the rounds, %4 the boards, each counted</extracomment>
        <translation>%1, due vincitori; %2, %3, %4.</translation>
    </message>
    <message>
        <source>One winner, inferred: no pair number sits N/S at one table and E/W at another in the same round.</source>
        <translation>Un vincitore, dedotto: nessun numero di coppia siede N/S a un tavolo ed E/O a un altro nello stesso turno.</translation>
    </message>
    <message>
        <source>Two winners, inferred: N/S and E/W are numbered apart (pair %1 plays pair %1 at table %2 in round %3).</source>
        <extracomment>%1 a pair number that both lines have, %2 a table, %3 a round</extracomment>
        <translation>Due vincitori, dedotto: N/S ed E/O sono numerati a parte (la coppia %1 gioca contro la coppia %1 al tavolo %2 nel turno %3).</translation>
    </message>
    <message>
        <source>Two winners, inferred: N/S and E/W are numbered apart (pair %1 is N/S at table %2 and E/W at table %3 in round %4).</source>
        <extracomment>%1 a pair number that both lines have, %2 and %3 tables, %4 a round</extracomment>
        <translation>Due vincitori, dedotto: N/S ed E/O sono numerati a parte (la coppia %1 è N/S al tavolo %2 ed E/O al tavolo %3 nel turno %4).</translation>
    </message>
    <message>
        <source>Nobody sits at table %1 in any round: it has no card.</source>
        <extracomment>%1 a table number</extracomment>
        <translation>Nessuno siede al tavolo %1 in alcun turno: non ha cartellino.</translation>
    </message>
    <message>
        <source>Nobody sits at tables %1 in any round: they have no cards.</source>
        <extracomment>%1 the table numbers listed (&quot;2 and 5&quot;)</extracomment>
        <translation>Nessuno siede ai tavoli %1 in alcun turno: non hanno cartellini.</translation>
    </message>
    <message>
        <source>No pair plays.</source>
        <translation>Nessuna coppia gioca.</translation>
    </message>
    <message>
        <source>Every pair meets the other.</source>
        <translation>Ogni coppia incontra l&apos;altra.</translation>
    </message>
    <message>
        <source>No pair meets the other.</source>
        <translation>Nessuna coppia incontra l&apos;altra.</translation>
    </message>
    <message>
        <source>Every pair meets the pair of the other line.</source>
        <translation>Ogni coppia incontra la coppia dell&apos;altra linea.</translation>
    </message>
    <message>
        <source>No pair meets the pair of the other line.</source>
        <translation>Nessuna coppia incontra la coppia dell&apos;altra linea.</translation>
    </message>
    <message numerus="yes">
        <source>Every pair meets all %n others.</source>
        <extracomment>Every pair of a one-winner section meets all %n other pairs (at least 2)</extracomment>
        <translation>
            <numerusform>Ogni coppia incontra tutte le %n altre.</numerusform>
            <numerusform>Ogni coppia incontra tutte le %n altre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every pair meets all %n pairs of the other line.</source>
        <extracomment>In a two-winner section (at least 2)</extracomment>
        <translation>
            <numerusform>Ogni coppia incontra tutte le %n coppie dell&apos;altra linea.</numerusform>
            <numerusform>Ogni coppia incontra tutte le %n coppie dell&apos;altra linea.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every pair meets %1 of the %n others.</source>
        <extracomment>%1 the pairs each pair meets, of %n it could meet (at least 2)</extracomment>
        <translation>
            <numerusform>Ogni coppia incontra %1 delle %n altre.</numerusform>
            <numerusform>Ogni coppia incontra %1 delle %n altre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every pair meets %1 of the %n pairs of the other line.</source>
        <extracomment>%1 the pairs each pair meets, of %n it could meet (at least 2)</extracomment>
        <translation>
            <numerusform>Ogni coppia incontra %1 delle %n coppie dell&apos;altra linea.</numerusform>
            <numerusform>Ogni coppia incontra %1 delle %n coppie dell&apos;altra linea.</numerusform>
        </translation>
    </message>
    <message>
        <source>Opponents met by each pair:</source>
        <extracomment>Followed by each pair with its count of opponents in brackets: &quot;1 (4), 2 (3).&quot;</extracomment>
        <translation>Avversari incontrati da ogni coppia:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>One item of a list: %1 a pair, a meeting or boards, %2 what is told of it (a count, its rounds, its boards)</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 v %2</source>
        <extracomment>Two pairs that meet: &quot;3 v 5&quot;, &quot;3 N/S v 5 E/W&quot;</extracomment>
        <translation>%1 vs %2</translation>
    </message>
    <message>
        <source>No two pairs meet more than once.</source>
        <translation>Nessuna coppia ne incontra un&apos;altra più di una volta.</translation>
    </message>
    <message>
        <source>Pairs that meet more than once:</source>
        <extracomment>Followed by the meetings: &quot;1 v 2 (rounds 1 and 3).&quot;</extracomment>
        <translation>Coppie che si incontrano più di una volta:</translation>
    </message>
    <message numerus="yes">
        <source>rounds %1</source>
        <extracomment>In the middle of a sentence: %1 the round numbers listed (&quot;1 and 3&quot;), %n how many</extracomment>
        <translation>
            <numerusform>turno %1</numerusform>
            <numerusform>turni %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>boards %1</source>
        <extracomment>In the middle of a sentence: %1 the boards (&quot;5-6, 9&quot;), %n how many boards</extracomment>
        <translation>
            <numerusform>board %1</numerusform>
            <numerusform>board %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 meetings</source>
        <extracomment>%1 the count written with its thousands set apart (&quot;1,225&quot;); the form is chosen by the count</extracomment>
        <translation>
            <numerusform>%1 incontro</numerusform>
            <numerusform>%1 incontri</numerusform>
        </translation>
    </message>
    <message>
        <source>No two pairs to meet.</source>
        <translation>Nessuna coppia da incontrare.</translation>
    </message>
    <message>
        <source>Every N/S pair meets every E/W pair.</source>
        <translation>Ogni coppia N/S incontra ogni coppia E/O.</translation>
    </message>
    <message>
        <source>Every two pairs meet.</source>
        <translation>Ogni coppia incontra tutte le altre.</translation>
    </message>
    <message>
        <source>Meetings that never happen (%1):</source>
        <extracomment>%1 how many; followed by the meetings listed (&quot;1 v 2, 3 v 4.&quot;)</extracomment>
        <translation>Incontri che non avvengono mai (%1):</translation>
    </message>
    <message>
        <source>Pairs of one line never meet, as in a Mitchell: %1 among the %2 that stay at their tables and %3 among the %4 that move.</source>
        <extracomment>%1 the meetings counted (&quot;21 meetings&quot;), %2 the pairs counted (&quot;7 pairs&quot;), %3 a number of meetings, %4 a number of pairs</extracomment>
        <translation>Le coppie di una stessa linea non si incontrano mai, come in un Mitchell: %1 tra le %2 che restano ai loro tavoli e %3 tra le %4 che si spostano.</translation>
    </message>
    <message>
        <source>Pairs of one line never meet, as in a Mitchell: %1 among the %2 that stay at their tables and %3 among the %4 that move; other meetings that never happen (%5):</source>
        <extracomment>As the sentence before, then %5 how many other meetings never happen; followed by them listed</extracomment>
        <translation>Le coppie di una stessa linea non si incontrano mai, come in un Mitchell: %1 tra le %2 che restano ai loro tavoli e %3 tra le %4 che si spostano; altri incontri che non avvengono mai (%5):</translation>
    </message>
    <message>
        <source>No board is played.</source>
        <translation>Nessun board è giocato.</translation>
    </message>
    <message>
        <source>Every board is played %1.</source>
        <extracomment>%1 &quot;once&quot;, &quot;twice&quot; or &quot;3 times&quot;</extracomment>
        <translation>Ogni board è giocato %1.</translation>
    </message>
    <message>
        <source>Times each board is played:</source>
        <extracomment>Followed by boards with their plays in brackets: &quot;1-4 (3), 5 (2).&quot;</extracomment>
        <translation>Volte che ogni board è giocato:</translation>
    </message>
    <message>
        <source>Board %1 is played more times than the rest.</source>
        <translation>Il board %1 è giocato più volte degli altri.</translation>
    </message>
    <message>
        <source>Board %1 is played fewer times than the rest.</source>
        <translation>Il board %1 è giocato meno volte degli altri.</translation>
    </message>
    <message>
        <source>Boards played more times than the rest:</source>
        <extracomment>Followed by the boards: &quot;1-4, 9.&quot;</extracomment>
        <translation>Board giocati più volte degli altri:</translation>
    </message>
    <message>
        <source>Boards played fewer times than the rest:</source>
        <extracomment>Followed by the boards: &quot;1-4, 9.&quot;</extracomment>
        <translation>Board giocati meno volte degli altri:</translation>
    </message>
    <message>
        <source>No pair plays a board more than once.</source>
        <translation>Nessuna coppia gioca un board più di una volta.</translation>
    </message>
    <message>
        <source>Pairs that play a board more than once:</source>
        <extracomment>Followed by the pairs with the boards in brackets: &quot;3 (board 7).&quot;</extracomment>
        <translation>Coppie che giocano un board più di una volta:</translation>
    </message>
    <message>
        <source>Round %1:</source>
        <extracomment>Followed by the round&apos;s facts, apart by semicolons: &quot;Round 2: board 7 on the stand; pair 4 sits out.&quot;</extracomment>
        <translation>Turno %1:</translation>
    </message>
    <message>
        <source>nobody plays</source>
        <extracomment>A fact of a round, after &quot;Round 2:&quot;</extracomment>
        <translation>nessuno gioca</translation>
    </message>
    <message>
        <source>%1 shared by tables %2</source>
        <extracomment>A fact of a round, after &quot;Round 2:&quot;: %1 the boards (&quot;boards 5-6&quot;), %2 the tables listed (&quot;1 and 3&quot;)</extracomment>
        <translation>%1 in comune tra i tavoli %2</translation>
    </message>
    <message>
        <source>%1 on the stand</source>
        <extracomment>A fact of a round, after &quot;Round 2:&quot;: %1 the boards (&quot;board 7&quot;)</extracomment>
        <translation>%1 sul tavolo d&apos;appoggio</translation>
    </message>
    <message numerus="yes">
        <source>pairs %1 sit out</source>
        <extracomment>A fact of a round, after &quot;Round 2:&quot;: %1 the pairs listed (&quot;4 and 5&quot;), %n how many</extracomment>
        <translation>
            <numerusform>la coppia %1 riposa</numerusform>
            <numerusform>le coppie %1 riposano</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody plays in %1.</source>
        <extracomment>%1 the rounds (&quot;round 4&quot;, &quot;rounds 4 and 5&quot;)</extracomment>
        <translation>Nessuno gioca in %1.</translation>
    </message>
    <message>
        <source>Tables %1 share their boards in every round.</source>
        <extracomment>%1 the tables listed (&quot;1 and 3&quot;)</extracomment>
        <translation>I tavoli %1 condividono i board in ogni turno.</translation>
    </message>
    <message>
        <source>Tables %1 share their boards in every round played.</source>
        <extracomment>%1 the tables listed (&quot;1 and 3&quot;); some rounds nobody plays</extracomment>
        <translation>I tavoli %1 condividono i board in ogni turno giocato.</translation>
    </message>
    <message>
        <source>Boards shared:</source>
        <extracomment>Followed by the boards shared: &quot;5-6 by tables 1 and 3 in round 2.&quot;</extracomment>
        <translation>Board in comune:</translation>
    </message>
    <message>
        <source>%1 by tables %2 in round %3</source>
        <extracomment>An item after &quot;Boards shared:&quot;: %1 the boards (&quot;5-6&quot;), %2 the tables listed, %3 a round</extracomment>
        <translation>%1 tra i tavoli %2 nel turno %3</translation>
    </message>
    <message>
        <source>Boards rest on the stand in every round.</source>
        <translation>I board riposano sul tavolo d&apos;appoggio in ogni turno.</translation>
    </message>
    <message>
        <source>Boards rest on the stand in every round played.</source>
        <translation>I board riposano sul tavolo d&apos;appoggio in ogni turno giocato.</translation>
    </message>
    <message>
        <source>Boards rest on the stand in %1.</source>
        <extracomment>%1 the rounds (&quot;round 2&quot;, &quot;rounds 1 and 3&quot;)</extracomment>
        <translation>I board riposano sul tavolo d&apos;appoggio in %1.</translation>
    </message>
    <message>
        <source>Pairs that sit out:</source>
        <extracomment>Followed by the pairs with their rounds in brackets: &quot;4 (round 2), 5 (rounds 1 and 3).&quot;</extracomment>
        <translation>Coppie che riposano:</translation>
    </message>
    <message>
        <source>Pairs that are never compared and cannot be ranked against each other (%1):</source>
        <extracomment>%1 how many; followed by the two pairs of each (&quot;1 and 2, 3 and 4.&quot;)</extracomment>
        <translation>Coppie mai confrontate, che non si possono classificare l&apos;una rispetto all&apos;altra (%1):</translation>
    </message>
    <message>
        <source>No two pairs to compare.</source>
        <translation>Nessuna coppia da confrontare.</translation>
    </message>
    <message>
        <source>No two pairs of a line to compare.</source>
        <translation>Nessuna coppia di una linea da confrontare.</translation>
    </message>
    <message numerus="yes">
        <source>Every two pairs are compared on %n boards.</source>
        <translation>
            <numerusform>Ogni coppia è confrontata con ogni altra su %n board.</numerusform>
            <numerusform>Ogni coppia è confrontata con ogni altra su %n board.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every two pairs of a line are compared on %n boards.</source>
        <translation>
            <numerusform>Ogni coppia di una linea è confrontata con ogni altra su %n board.</numerusform>
            <numerusform>Ogni coppia di una linea è confrontata con ogni altra su %n board.</numerusform>
        </translation>
    </message>
    <message>
        <source>Two pairs are compared on %1 to %2 boards.</source>
        <extracomment>%1 the fewest boards two pairs are compared on, %2 the most</extracomment>
        <translation>Due coppie sono confrontate su un numero di board da %1 a %2.</translation>
    </message>
    <message>
        <source>Two pairs of a line are compared on %1 to %2 boards.</source>
        <extracomment>%1 the fewest boards two pairs of a line are compared on, %2 the most</extracomment>
        <translation>Due coppie di una linea sono confrontate su un numero di board da %1 a %2.</translation>
    </message>
    <message numerus="yes">
        <source>and %1 more</source>
        <extracomment>At the end of a list cut short: %1 how many more (with thousands set apart: &quot;497,482&quot;)</extracomment>
        <translation>
            <numerusform>e %1 in più</numerusform>
            <numerusform>e %1 in più</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>Round</source>
        <extracomment>A guide card&apos;s column head: the round&apos;s number below it</extracomment>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>A guide card&apos;s column head: the table the pair plays at</extracomment>
        <translation>Tavolo</translation>
    </message>
    <message>
        <source>Seat</source>
        <extracomment>A guide card&apos;s column head: N/S or E/W below it</extracomment>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Against</source>
        <extracomment>A guide card&apos;s column head: the opponents&apos; pair number below it</extracomment>
        <translation>Avversari</translation>
    </message>
    <message>
        <source>Boards</source>
        <extracomment>A guide card&apos;s column head: the boards played (&quot;1-3&quot;) below it</extracomment>
        <translation>Board</translation>
    </message>
    <message>
        <source>Pair %1</source>
        <extracomment>A guide card&apos;s heading, and a sit-out on the master sheet: %1 is &quot;7&quot; or &quot;7 N/S&quot;</extracomment>
        <translation>Coppia %1</translation>
    </message>
    <message>
        <source>Sit out</source>
        <extracomment>A guide card&apos;s row for a round the pair does not play</extracomment>
        <translation>Riposo</translation>
    </message>
    <message>
        <source>%1 Relay</source>
        <extracomment>%1 the boards (&quot;1-3&quot;), shared with another table in the round</extracomment>
        <translation>%1 in comune</translation>
    </message>
    <message>
        <source>Relay</source>
        <extracomment>Under a round&apos;s number on the master sheet: some of its boards are shared</extracomment>
        <translation>Relais</translation>
    </message>
    <message>
        <source>Master Sheet: %1, pairs N/S v E/W</source>
        <extracomment>Under the master sheet&apos;s title: %1 is the rounds (&quot;7 rounds&quot;); the cells give the N/S pair, then the E/W pair</extracomment>
        <translation>Prospetto generale: %1, coppie N/S vs E/O</translation>
    </message>
    <message>
        <source>Master Sheet: %1 of %2, pairs N/S v E/W</source>
        <extracomment>The same where every table plays one number of boards: %2 is &quot;3 boards&quot;</extracomment>
        <translation>Prospetto generale: %1 da %2, coppie N/S vs E/O</translation>
    </message>
    <message numerus="yes">
        <source>%n rounds</source>
        <translation>
            <numerusform>%n turno</numerusform>
            <numerusform>%n turni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n boards</source>
        <translation>
            <numerusform>%n board</numerusform>
            <numerusform>%n board</numerusform>
        </translation>
    </message>
    <message>
        <source>Table %1</source>
        <extracomment>The master sheet&apos;s column head of a table: %1 its number</extracomment>
        <translation>Tavolo %1</translation>
    </message>
    <message>
        <source>Stand</source>
        <extracomment>The master sheet&apos;s column head of the boards that rest on the stand in a round</extracomment>
        <translation>Appoggio</translation>
    </message>
    <message>
        <source>Proof</source>
        <extracomment>The heading of the master sheet&apos;s statements that the movement holds</extracomment>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>%1 v %2</source>
        <extracomment>A master sheet cell: %1 the N/S pair&apos;s number, %2 the E/W pair&apos;s (&quot;3 v 10&quot;)</extracomment>
        <translation>%1 vs %2</translation>
    </message>
    <message>
        <source>sits out</source>
        <extracomment>Under &quot;Pair 7&quot; in a master sheet cell: the pair waits this round</extracomment>
        <translation>riposa</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>A master sheet over several pages: %1 this page, %2 the pages</extracomment>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>Page %1 of %2: rounds %3 to %4, tables %5 to %6</source>
        <extracomment>The same for a page that holds part of the grid: its rounds %3 to %4, tables %5 to %6</extracomment>
        <translation>Pagina %1 di %2: turni da %3 a %4, tavoli da %5 a %6</translation>
    </message>
    <message>
        <source>the guide card of %1 does not fit the page, even in %2-point type: its rounds are wider than the page</source>
        <extracomment>A refusal, one clause after &quot;ostrana: &quot;: %1 the pair (&quot;pair 5&quot;, &quot;pair 3 N/S&quot;), %2 the smallest size of type in points</extracomment>
        <translation>la scheda di percorso della %1 non entra nella pagina, neanche in corpo %2: i suoi turni sono più larghi della pagina</translation>
    </message>
    <message>
        <source>the guide card of %1, %3 does not fit the page, even in %2-point type: its rounds are wider than the page</source>
        <extracomment>The same in a game of sections: %3 is &quot;Section B&quot;</extracomment>
        <translation>la scheda di percorso della %1, %3 non entra nella pagina, neanche in corpo %2: i suoi turni sono più larghi della pagina</translation>
    </message>
    <message>
        <source>the guide card of %1 does not fit the page, even in %2-point type: its rounds are taller than the page</source>
        <translation>la scheda di percorso della %1 non entra nella pagina, neanche in corpo %2: i suoi turni sono più alti della pagina</translation>
    </message>
    <message>
        <source>the guide card of %1, %3 does not fit the page, even in %2-point type: its rounds are taller than the page</source>
        <translation>la scheda di percorso della %1, %3 non entra nella pagina, neanche in corpo %2: i suoi turni sono più alti della pagina</translation>
    </message>
    <message>
        <source>a pair</source>
        <extracomment>In &quot;the guide card of a pair does not fit the page&quot;, where no pair is named</extracomment>
        <translation>coppia</translation>
    </message>
    <message>
        <source>pair %1</source>
        <extracomment>In &quot;the guide card of pair 5 does not fit the page&quot;: %1 the pair (&quot;5&quot;, &quot;3 N/S&quot;)</extracomment>
        <translation>coppia %1</translation>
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
        <translation>Uso:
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

Senza argomenti apre la finestra. Con gli argomenti stampa i cartellini dei
tavoli senza finestra né display: una pagina per tavolo, gli stessi cartellini
che la finestra stampa con le stesse impostazioni. Nella finestra, Anteprima
mostra la serie che stampa la pagina in primo piano (Howell, Mitchell o il
movimento della pagina Movimento), e Anteprima schede le sue schede di
percorso, con le impostazioni del momento in cui si preme, sulla carta della
stampante corrente; il pulsante di stampa dell&apos;anteprima stampa ciò che mostra
sulla stampante corrente.

La raccolta di movimenti: howell e mitchell creano i movimenti che giocano i
circoli, elencati da ostrana movements (nome, tavoli, coppie, turni, board per
turno, vincitori): l&apos;Howell da 2 a 15 tavoli, il Mitchell a due vincitori da 3
a 30 tavoli, ciascuno con un mezzo tavolo, il Mitchell a un vincitore con
cambio di linea, il Mitchell hesitation e le gare a più sezioni. Ognuno è
verificato come un file di movimento; --guides ne stampa il kit e --movement ne
scrive il file. L&apos;Howell da 2 a 7 tavoli e un Mitchell da 2 a 18 tavoli, con al
più --section e --single, stampano i cartellini classici; ogni altro movimento,
e ogni opzione che modifica un Mitchell, stampa cartellini che danno ogni
spostamento: il riposo e i board non giocati, un turno con cambio di linea, un
salto, un relais, i board in comune e con quali tavoli, i board verso o dal
tavolo d&apos;appoggio. Per esempio:
    ostrana howell 12 --pdf cards.pdf
    ostrana mitchell 7.5 --arrow-switch auto --guides --pdf kit.pdf
    ostrana mitchell 6.5 --hesitation --movement game.csv
    ostrana mitchell 7,8 --section A,B --pdf cards.pdf
  --cards classic|moves
                      i cartellini classici, dove il movimento li ha, o i
                      cartellini che danno ogni spostamento

Movimento Howell:
  TABLES              %1;
                      più numeri (7,8) sono le sezioni A, B, ... di una gara
  --section TEXT      le lettere delle sezioni, una per ciascuna, separate da
                      virgole (A,B); al più %7 caratteri ciascuna, di qualsiasi
                      alfabeto che un font installato sappia stampare
  --rounds N          turni da giocare, da %2 al massimo del movimento; con meno
                      turni si ha un Howell a tre quarti, il cui equilibrio è
                      indicato dal prospetto generale
  --boards N          board per turno, da %3 a %4
                      Senza di essi, i valori propri del movimento:
%5  --guides            stampa le schede del direttore invece dei cartellini:
                      il prospetto generale dell&apos;intero movimento con il giro
                      dei board e le sue verifiche, poi una scheda di percorso
                      con il percorso di ogni coppia
  --movement FILE     scrive il movimento in CSV per un programma di calcolo
                      invece di stampare: una riga d&apos;intestazione, poi una riga
                      per ogni turno e tavolo con le colonne round, table,
                      ns_pair, ew_pair, first_board, last_board e relay (1 o
                      0); la coppia che manca a un mezzo tavolo è 0. Il file è
                      sostituito solo quando è scritto per intero; - scrive
                      sull&apos;output standard. Non con --pdf, --printer o --paper.

Movimento Mitchell:
  TABLES              %6;
                      più numeri (7,8) sono le sezioni A, B, ... di una gara
  --section TEXT      le lettere della sezione: al più %7 caratteri di qualsiasi
                      alfabeto che un font installato sappia stampare, stampate
                      in maiuscolo; predefinita A; può essere vuota
                      per una sezione sola; per più sezioni, una per ciascuna,
                      separate da virgole (A,B)
  --single            stampa solo il cartellino dell&apos;ultimo tavolo
  --guides            stampa le schede del direttore del movimento Mitchell da
                      %8 a %9 tavoli invece dei cartellini: il prospetto
                      generale, poi una scheda di percorso per ogni coppia di
                      ciascuna linea
  --movement FILE     scrive quel movimento come file di movimento (vedi sotto)
                      invece di stampare
  --rounds N          turni, da 1 a quelli del movimento: tanti quanti i tavoli,
                      uno in meno con un salto, uno in più per un hesitation
  --boards N          board per turno, da %3 a %4; predefinito %10
  --even skip|relay   con un numero pari di tavoli: le coppie E/O saltano un
                      tavolo dopo metà dei turni (skip, il predefinito), o i
                      tavoli 1 e l&apos;ultimo hanno i board in comune e una serie
                      riposa su un tavolo d&apos;appoggio tra i due tavoli centrali
  --missing ns|ew     la coppia che manca al mezzo tavolo: la coppia N/S del
                      tavolo più alto (ns, il predefinito), dove riposano a
                      turno le coppie E/O, o la coppia E/O più alta (ew), i cui
                      avversari riposano dove essa sarebbe; lì i board non si
                      giocano e proseguono
  --arrow-switch ROUNDS|auto
                      un vincitore: in questi turni (6,7) le coppie N/S giocano
                      le mani di E/O; auto sceglie i turni che confrontano
                      tutte le coppie nel modo più uniforme, a parità i turni
                      più tardi
  --hesitation        il Mitchell hesitation per un numero dispari di tavoli,
                      mezzo tavolo compreso: un vincitore, un turno in più

File di movimento:
  movement FILE       legge un file di movimento e ne stampa i cartellini: uno
                      per ogni tavolo di ogni sezione, con i turni del tavolo e
                      dove vanno poi le sue coppie e i suoi board
  --guides            stampa invece le schede del direttore: un prospetto
                      generale per ogni sezione, poi una scheda di percorso per
                      ogni coppia
  --title TEXT        l&apos;intestazione dei cartellini e delle schede: al più %14
                      caratteri di qualsiasi alfabeto che un font installato
                      sappia stampare; senza, il nome del file senza cartella
                      né estensione
  --encoding utf-8|windows-1250|latin-1
                      la codifica del file; senza, UTF-8 se il file è in UTF-8,
                      altrimenti Windows-1250 se le sue lettere lo indicano,
                      altrimenti Latin-1; la verifica dice quale è stata usata
  movement FILE --check
                      legge un file di movimento e ne stampa le verifiche: per
                      ogni sezione coppie, tavoli, turni e board, le coppie che
                      si incontrano due volte o mai, quante volte si gioca ogni
                      board, i board in comune o sul tavolo d&apos;appoggio, i
                      riposi, e su quanti board è confrontata ogni coppia con
                      ogni altra
  movement FILE --movement FILE
                      legge un file di movimento e lo riscrive nel formato di
                      Ostrana; - lo scrive sull&apos;output standard
  Un file di movimento è un CSV con una riga d&apos;intestazione. Le sue colonne,
  trovate per nome in qualsiasi maiuscolo e ordine: round, table, ns_pair,
  ew_pair, first_board e last_board o boards (&quot;5-6;17-18&quot;), e section (fino a 3
  caratteri, predefinita A); le altre non si leggono. Si leggono anche i nomi
  che scrivono i programmi di calcolo: RoundNumber, TableNumber, NSPair o
  PairNS, EWPair o PairEW, LowBoard(Number) e HighBoard(Number). Una coppia 0 o
  una cella vuota non è una coppia. Per esempio:
    round,table,ns_pair,ew_pair,first_board,last_board
    1,1,1,2,1,3
    1,2,3,4,4,6
  Un file che non è un movimento è rifiutato con una riga sullo standard error
  per ogni problema, FILE:RIGA: cosa non va, e lo stato di uscita 2.

Quando la serata cambia (howell, mitchell e movement FILE):
  --absent PAIR@ROUNDS
                      la coppia non c&apos;è in quei turni: 7@1 (turno 1), 7@6-
                      (dal turno 6 all&apos;ultimo), 7@1-2; in una sezione a due
                      vincitori con la sua linea, 7NS o 3EW; in un movimento a
                      più sezioni con prima la sezione, B:7NS. I suoi
                      avversari riposano, i board di quel tavolo riposano e
                      proseguono. Si può dare più volte
  --present PAIR@ROUNDS
                      la coppia c&apos;è in quei turni: prende il posto della coppia
                      che manca al mezzo tavolo, o il posto che ha lasciato.
                      Si può dare più volte
  --tables LIST       stampa solo i cartellini di questi tavoli: 3,5-7
                      (B:3 per un tavolo della sezione B)
  --pairs LIST        stampa solo le schede di percorso di queste coppie:
                      3,5-7, o 7NS,2EW in una sezione a due vincitori; con
                      --guides anche il prospetto generale
  --changed-from FILE stampa solo i cartellini e le schede di percorso diversi
                      da quelli del file di movimento FILE (il movimento come
                      fu stampato la prima volta, come lo scrisse --movement),
                      con un nuovo prospetto generale
  Il movimento modificato è verificato e stampato come ogni altro, e
  --movement lo scrive, con 0 per una coppia che non c&apos;è. I cartellini di
  mitchell danno allora ogni spostamento, come quelli di howell con --absent o
  --present.

I giocatori delle schede:
  --names FILE        i nomi dei giocatori delle coppie, un file CSV con le
                      colonne pair (o PairNumber) e names (o Name, o player1 e
                      player2), section e line (NS o EW) dove servono: sulle
                      schede di percorso sotto il numero della coppia, e un
                      foglio delle posizioni di partenza in ordine di nome
  --large-print       le schede di percorso e il foglio delle posizioni di
                      partenza in caratteri più grandi almeno del 30%, una
                      scheda per mezza pagina

Output:
  --pdf FILE          scrive i cartellini in un file PDF; il file è sostituito
                      solo quando l&apos;intero lavoro è stato scritto; - scrive il
                      PDF sull&apos;output standard (non un terminale)
  --printer NAME      stampa su questa stampante (vedi --list-printers)
                      Senza nessuno dei due, la stampante predefinita.
  --paper SIZE        %11, in maiuscole o minuscole;
                      senza, quella predefinita della stampante
  --language CODE     la lingua delle pagine stampate, una tra
                      %15; senza, la
                      lingua del desktop se Ostrana la ha, altrimenti l&apos;inglese

Altro:
  --list-printers     elenca le stampanti, con quella predefinita segnata
  --help              mostra questo testo
  --version           mostra la versione del programma

Stato di uscita:
  0  stampato
  1  la stampante non è riuscita, o non si è potuto scrivere il PDF o il file
     di movimento
  2  input errato: non si stampa nulla e nessun file è creato o modificato

Caratteri: i cartellini sono composti in %12 e %13. Se mancano,
installa fonts-liberation2: i suoi Liberation Sans e Liberation Serif hanno le
stesse metriche, così i cartellini mantengono la loro impaginazione.
</translation>
    </message>
    <message>
        <source>                      %1 tables: rounds %2 (%3 to %4), boards %5
</source>
        <extracomment>A line of --help under --rounds, kept at its indent: %1 the tables, %2 the rounds of the classic Howell, %3 to %4 the rounds it may play, %5 its boards a round</extracomment>
        <translation>                      %1 tavoli: turni %2 (da %3 a %4), board %5
</translation>
    </message>
    <message>
        <source>                      %1 to %2 tables: every round of the complete Howell
                        (%3 for %1 tables to %4 for %2), boards %5
</source>
        <extracomment>Two lines of --help under --rounds, kept at their indent: %1 to %2 the tables, %3 and %4 their rounds, %5 the boards a round</extracomment>
        <translation>                      da %1 a %2 tavoli: ogni turno dell&apos;Howell completo
                        (da %3 per %1 tavoli a %4 per %2), board %5
</translation>
    </message>
</context>
<context>
    <name>Input</name>
    <message>
        <source>it is a pipe, a device or a socket, not a file</source>
        <extracomment>Why a file named on the command line or in the window cannot be read, after &quot;cannot read it: &quot;</extracomment>
        <translation>è una pipe, un dispositivo o un socket, non un file</translation>
    </message>
    <message>
        <source>%1: cannot read it: %2</source>
        <extracomment>%1 is the file as given (&quot;club.csv&quot;), %2 the system&apos;s words (&quot;Permission denied&quot;)</extracomment>
        <translation>%1: impossibile leggerlo: %2</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>%1 Table</source>
        <extracomment>The title of a Howell&apos;s cards: %1 its tables (&quot;7&quot;, &quot;3½&quot;)</extracomment>
        <translation>%1 tavoli</translation>
    </message>
    <message>
        <source>%1 Table Howell Movement</source>
        <extracomment>The name of a set of Howell cards: %1 its tables (&quot;7&quot;, &quot;3½&quot;)</extracomment>
        <translation>Movimento Howell a %1 tavoli</translation>
    </message>
    <message>
        <source>%1 Table Mitchell Movement</source>
        <extracomment>The name of a set of Mitchell cards: %1 its tables</extracomment>
        <translation>Movimento Mitchell a %1 tavoli</translation>
    </message>
    <message>
        <source>%1 Table Howell</source>
        <extracomment>A movement of the library: %1 its tables (&quot;12&quot;, &quot;7½&quot;)</extracomment>
        <translation>Howell a %1 tavoli</translation>
    </message>
    <message>
        <source>%1 Table Mitchell</source>
        <extracomment>A movement of the library: %1 its tables (&quot;7&quot;, &quot;7½&quot;)</extracomment>
        <translation>Mitchell a %1 tavoli</translation>
    </message>
    <message>
        <source>%1 Table Mitchell (skip)</source>
        <extracomment>A Mitchell of an even number of tables in which the E/W pairs skip a table once</extracomment>
        <translation>Mitchell a %1 tavoli (salto)</translation>
    </message>
    <message>
        <source>%1 Table Mitchell (relay)</source>
        <extracomment>A Mitchell of an even number of tables with a set of boards on a relay stand</extracomment>
        <translation>Mitchell a %1 tavoli (relais)</translation>
    </message>
    <message>
        <source>%1 Table Hesitation Mitchell</source>
        <extracomment>A movement of the library: %1 its tables (&quot;7&quot;, &quot;6½&quot;)</extracomment>
        <translation>Mitchell hesitation a %1 tavoli</translation>
    </message>
    <message>
        <source>The classic Howell schedule</source>
        <extracomment>The description of a library movement, its facts apart by semicolons</extracomment>
        <translation>Lo schema Howell classico</translation>
    </message>
    <message>
        <source>Complete Howell, %1 sets</source>
        <extracomment>A fact of a movement&apos;s description: %1 the sets of boards</extracomment>
        <translation>Howell completo, %1 serie</translation>
    </message>
    <message>
        <source>every two pairs compared on %1 sets</source>
        <extracomment>A fact of a movement&apos;s description, after a semicolon</extracomment>
        <translation>ogni coppia confrontata con ogni altra su %1 serie</translation>
    </message>
    <message>
        <source>every two pairs compared on %1 to %2 sets</source>
        <extracomment>A fact of a movement&apos;s description, after a semicolon</extracomment>
        <translation>ogni coppia confrontata con ogni altra su %1-%2 serie</translation>
    </message>
    <message>
        <source>cyclic over Z15, directions from the Singer difference set</source>
        <extracomment>How a complete Howell is built, after a semicolon</extracomment>
        <translation>ciclico su Z15, direzioni dall&apos;insieme delle differenze di Singer</translation>
    </message>
    <message>
        <source>cyclic, directions from the Paley difference set</source>
        <extracomment>How a complete Howell is built, after a semicolon</extracomment>
        <translation>ciclico, direzioni dall&apos;insieme delle differenze di Paley</translation>
    </message>
    <message>
        <source>over the field GF(27), directions from its squares</source>
        <extracomment>How a complete Howell is built, after a semicolon</extracomment>
        <translation>sul campo GF(27), direzioni dai suoi quadrati</translation>
    </message>
    <message>
        <source>over the field GF(25), directions from its squares</source>
        <extracomment>How a complete Howell is built, after a semicolon</extracomment>
        <translation>sul campo GF(25), direzioni dai suoi quadrati</translation>
    </message>
    <message>
        <source>cyclic over Z21, directions from a set found by search</source>
        <extracomment>How a complete Howell is built, after a semicolon</extracomment>
        <translation>ciclico su Z21, direzioni da un insieme trovato per ricerca</translation>
    </message>
    <message>
        <source>cyclic, directions from the quadratic residues</source>
        <extracomment>How a complete Howell is built, after a semicolon</extracomment>
        <translation>ciclico, direzioni dai residui quadratici</translation>
    </message>
    <message>
        <source>pair %1 absent, its opponent sits out</source>
        <extracomment>A fact of a half-table Howell&apos;s description, after a semicolon: %1 the pair missing</extracomment>
        <translation>coppia %1 assente, il suo avversario riposa</translation>
    </message>
    <message>
        <source>One winner: the moving pairs play N/S at table %1 for a round; arrow-switch in the last round</source>
        <extracomment>The description of a hesitation Mitchell: %1 its highest table</extracomment>
        <translation>Un vincitore: le coppie mobili giocano N/S al tavolo %1 per un turno; cambio di linea all&apos;ultimo turno</translation>
    </message>
    <message>
        <source>no N/S pair 1, E/W pairs sit out there in turn</source>
        <extracomment>A fact of a movement&apos;s description, after a semicolon</extracomment>
        <translation>nessuna coppia N/S 1, lì le coppie E/O riposano a turno</translation>
    </message>
    <message>
        <source>N/S pairs stay, E/W pairs move up a table, boards down one</source>
        <extracomment>The description of a Mitchell, its facts apart by semicolons</extracomment>
        <translation>Le coppie N/S restano ferme, le coppie E/O salgono di un tavolo, i board scendono di uno</translation>
    </message>
    <message>
        <source>E/W pairs skip a table after round %1</source>
        <extracomment>A fact of a movement&apos;s description, after a semicolon</extracomment>
        <translation>le coppie E/O saltano un tavolo dopo il turno %1</translation>
    </message>
    <message>
        <source>tables 1 and %1 share boards, one set on a relay stand</source>
        <extracomment>A fact of a movement&apos;s description, after a semicolon: %1 the highest table</extracomment>
        <translation>i tavoli 1 e %1 condividono i board, una serie su un tavolo d&apos;appoggio</translation>
    </message>
    <message>
        <source>no N/S pair %1, its E/W pairs sit out</source>
        <extracomment>A fact of a half-table Mitchell&apos;s description, after a semicolon: %1 the pair missing</extracomment>
        <translation>nessuna coppia N/S %1, le sue coppie E/O riposano</translation>
    </message>
    <message>
        <source>an arrow-switch makes one winner</source>
        <extracomment>The last fact of a Mitchell&apos;s description, after a semicolon</extracomment>
        <translation>un cambio di linea dà un solo vincitore</translation>
    </message>
    <message>
        <source>A game has at most %1 sections, not %2</source>
        <translation>Una gara ha al più %1 sezioni, non %2</translation>
    </message>
    <message>
        <source>%1 section names for %2 sections</source>
        <extracomment>A refusal: the names given do not match the sections</extracomment>
        <translation>%1 nomi di sezione per %2 sezioni</translation>
    </message>
    <message>
        <source>A hesitation Mitchell has an odd number of tables, not %1</source>
        <translation>Un Mitchell hesitation ha un numero dispari di tavoli, non %1</translation>
    </message>
    <message>
        <source>A hesitation Mitchell&apos;s half table lacks N/S pair 1, not an E/W pair</source>
        <translation>Al mezzo tavolo di un Mitchell hesitation manca la coppia N/S 1, non una coppia E/O</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3 to %4</source>
        <extracomment>A refusal: %1 what is out of bounds (&quot;Mitchell tables&quot;, &quot;Rounds&quot;), %2 the value given, %3 and %4 the bounds</extracomment>
        <translation>%1: %2 non è tra %3 e %4</translation>
    </message>
    <message>
        <source>Howell pairs</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;: the pairs of a Howell</extracomment>
        <translation>Coppie Howell</translation>
    </message>
    <message>
        <source>Mitchell tables</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Tavoli Mitchell</translation>
    </message>
    <message>
        <source>Hesitation Mitchell tables</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Tavoli Mitchell hesitation</translation>
    </message>
    <message>
        <source>Tables of a half-table Mitchell</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Tavoli di un Mitchell con mezzo tavolo</translation>
    </message>
    <message>
        <source>Rounds</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Turni</translation>
    </message>
    <message>
        <source>Rounds to play</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Turni da giocare</translation>
    </message>
    <message>
        <source>Boards per round</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Board per turno</translation>
    </message>
    <message>
        <source>Arrow-switch round</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;</extracomment>
        <translation>Turno del cambio di linea</translation>
    </message>
    <message>
        <source>Round</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;: a round of a section</extracomment>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;: a table of a section</extracomment>
        <translation>Tavolo</translation>
    </message>
    <message>
        <source>Section</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;: a section&apos;s place in a game, from 0</extracomment>
        <translation>Sezione</translation>
    </message>
    <message>
        <source>Side</source>
        <extracomment>What is out of bounds in &quot;%1 %2 is outside %3 to %4&quot;: a side of a card, 0 to 3</extracomment>
        <translation>Lato</translation>
    </message>
    <message>
        <source>Round %1, table %2 is missing from the section&apos;s plays</source>
        <translation>Turno %1, tavolo %2 manca tra le giocate della sezione</translation>
    </message>
    <message>
        <source>N/S</source>
        <extracomment>The North-South line or seat, short, as on the cards and in the findings</extracomment>
        <translation>N/S</translation>
    </message>
    <message>
        <source>E/W</source>
        <extracomment>The East-West line or seat, short, as on the cards and in the findings</extracomment>
        <translation>E/O</translation>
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
        <translation>il file supera 1 MiB, il massimo per un file di movimento</translation>
    </message>
    <message>
        <source>a quoted cell starts on this line and is never closed</source>
        <translation>una cella tra virgolette inizia su questa riga e non si chiude mai</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>the file has a header but no rows</source>
        <translation>il file ha un&apos;intestazione ma nessuna riga</translation>
    </message>
    <message>
        <source>the header names the %1 column twice: %2 and %3</source>
        <extracomment>%1 the column&apos;s name as the program writes it (&quot;round&quot;), %2 and %3 the names in the file, quoted</extracomment>
        <translation>l&apos;intestazione nomina due volte la colonna %1: %2 e %3</translation>
    </message>
    <message>
        <source>the header has no %1 column</source>
        <extracomment>%1 the column&apos;s name as the program writes it (&quot;ns_pair&quot;)</extracomment>
        <translation>l&apos;intestazione non ha la colonna %1</translation>
    </message>
    <message>
        <source>the header has a first_board column but no last_board column</source>
        <extracomment>first_board and last_board are column names, written as they are</extracomment>
        <translation>l&apos;intestazione ha una colonna first_board ma nessuna colonna last_board</translation>
    </message>
    <message>
        <source>the header has a last_board column but no first_board column</source>
        <extracomment>first_board and last_board are column names, written as they are</extracomment>
        <translation>l&apos;intestazione ha una colonna last_board ma nessuna colonna first_board</translation>
    </message>
    <message>
        <source>the header has no boards column, nor first_board and last_board columns</source>
        <extracomment>boards, first_board and last_board are column names, written as they are</extracomment>
        <translation>l&apos;intestazione non ha la colonna boards, né le colonne first_board e last_board</translation>
    </message>
    <message>
        <source>the most rounds a section can have</source>
        <extracomment>After &quot;round 61 is past 60, &quot;</extracomment>
        <translation>il massimo di turni di una sezione</translation>
    </message>
    <message>
        <source>the most tables a section can have</source>
        <extracomment>After &quot;table 61 is past 60, &quot;</extracomment>
        <translation>il massimo di tavoli di una sezione</translation>
    </message>
    <message>
        <source>the highest pair number</source>
        <extracomment>After &quot;ns_pair 1000 is past 999, &quot;</extracomment>
        <translation>il numero di coppia più alto</translation>
    </message>
    <message>
        <source>the highest board number</source>
        <extracomment>After &quot;board 1000 is past 999, &quot;</extracomment>
        <translation>il numero di board più alto</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1 the column&apos;s name as the file writes it (&quot;round&quot;)</extracomment>
        <translation>%1 è vuoto</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the cell quoted</extracomment>
        <translation>%1 %2 non è un numero intero</translation>
    </message>
    <message>
        <source>%1 %2 is below 1</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the number</extracomment>
        <translation>%1 %2 è minore di 1</translation>
    </message>
    <message>
        <source>%1 %2 is below 1 (0 or an empty cell is no pair)</source>
        <extracomment>%1 the column&apos;s name as the file writes it (&quot;ns_pair&quot;), %2 the number</extracomment>
        <translation>%1 %2 è minore di 1 (0 o una cella vuota non è una coppia)</translation>
    </message>
    <message>
        <source>%1 %2 is past %3, %4</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the number, %3 the bound, %4 what the bound is (&quot;the highest pair number&quot;)</extracomment>
        <translation>%1 %2 supera %3, %4</translation>
    </message>
    <message>
        <source>%1 %2 has more than %3 characters</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the cell quoted, %3 the most</extracomment>
        <translation>%1 %2 ha più di %3 caratteri</translation>
    </message>
    <message>
        <source>%1 %2 has a character that cannot be printed: %3</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the cell quoted, %3 the character quoted</extracomment>
        <translation>%1 %2 ha un carattere non stampabile: %3</translation>
    </message>
    <message>
        <source>%1 %2 is blank: leave the cell empty for section A</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the cell quoted</extracomment>
        <translation>%1 %2 contiene solo spazi: lascia la cella vuota per la sezione A</translation>
    </message>
    <message>
        <source>%1 %2 is not 0 or 1</source>
        <extracomment>%1 the column&apos;s name as the file writes it (&quot;switch&quot;), %2 the cell quoted</extracomment>
        <translation>%1 %2 non è 0 o 1</translation>
    </message>
    <message>
        <source>%1 %2 is not 1 or 2</source>
        <extracomment>%1 the column&apos;s name as the file writes it (&quot;winners&quot;), %2 the cell quoted</extracomment>
        <translation>%1 %2 non è 1 o 2</translation>
    </message>
    <message>
        <source>%1 %2 is above %3 %4</source>
        <extracomment>%1 and %3 the columns&apos; names as the file writes them (&quot;first_board&quot;, &quot;last_board&quot;), %2 and %4 their numbers</extracomment>
        <translation>%1 %2 è maggiore di %3 %4</translation>
    </message>
    <message>
        <source>%1 %2 is not a list of boards such as 5-6;17-18</source>
        <extracomment>%1 the column&apos;s name as the file writes it (&quot;boards&quot;), %2 the cell quoted</extracomment>
        <translation>%1 %2 non è un elenco di board come 5-6;17-18</translation>
    </message>
    <message>
        <source>board</source>
        <extracomment>In &quot;board 1000 is past 999, the highest board number&quot;: a board of a boards cell</extracomment>
        <translation>board</translation>
    </message>
    <message>
        <source>first board %1 is above last board %2 in %3 %4</source>
        <extracomment>%3 the column&apos;s name as the file writes it (&quot;boards&quot;), %4 the cell quoted</extracomment>
        <translation>il primo board %1 è maggiore dell&apos;ultimo board %2 in %3 %4</translation>
    </message>
    <message>
        <source>board %1 is listed twice in %2 %3</source>
        <extracomment>%2 the column&apos;s name as the file writes it (&quot;boards&quot;), %3 the cell quoted</extracomment>
        <translation>il board %1 compare due volte in %2 %3</translation>
    </message>
    <message>
        <source>pair %1</source>
        <extracomment>At the start of a problem: %1 a pair (&quot;5&quot;, &quot;5 N/S&quot;)</extracomment>
        <translation>la coppia %1</translation>
    </message>
    <message>
        <source>section %1, %2</source>
        <extracomment>A problem of one section of the file: %1 the section&apos;s name, %2 the problem (&quot;round 3, table 2 is given twice (also on line 5)&quot;)</extracomment>
        <translation>sezione %1, %2</translation>
    </message>
    <message>
        <source>table %1 has no pairs and no boards in any row</source>
        <translation>il tavolo %1 non ha coppie né board in alcuna riga</translation>
    </message>
    <message>
        <source>round %1 has no pairs and no boards in any row</source>
        <translation>il turno %1 non ha coppie né board in alcuna riga</translation>
    </message>
    <message>
        <source>%1 is %2 here but %3 on line %4: a section has one winner or two</source>
        <extracomment>%1 the column&apos;s name as the file writes it (&quot;winners&quot;), %2 and %3 its numbers, %4 a line of the file</extracomment>
        <translation>%1 è %2 qui ma %3 alla riga %4: una sezione ha un vincitore o due</translation>
    </message>
    <message>
        <source>round %1, table %2 is given twice (also on line %3)</source>
        <translation>turno %1, tavolo %2 è dato due volte (anche alla riga %3)</translation>
    </message>
    <message>
        <source>%1 plays against itself</source>
        <extracomment>%1 &quot;pair 5&quot;, &quot;pair 5 N/S&quot;</extracomment>
        <translation>%1 gioca contro se stessa</translation>
    </message>
    <message>
        <source>%1 is at two tables in round %2: tables %3 and %4 (also on line %5)</source>
        <extracomment>%1 &quot;pair 5&quot;, &quot;pair 5 N/S&quot;, %5 a line of the file</extracomment>
        <translation>%1 è a due tavoli nel turno %2: tavoli %3 e %4 (anche alla riga %5)</translation>
    </message>
    <message>
        <source>pairs %1 and %2 meet with no boards</source>
        <extracomment>%1 and %2 pairs (&quot;5&quot;, &quot;5 N/S&quot;)</extracomment>
        <translation>le coppie %1 e %2 si incontrano senza board</translation>
    </message>
    <message>
        <source>%1 plays board %2 again (it plays it in round %3)</source>
        <extracomment>%1 &quot;pair 5&quot;, &quot;pair 5 N/S&quot;</extracomment>
        <translation>%1 gioca di nuovo il board %2 (lo gioca nel turno %3)</translation>
    </message>
    <message>
        <source>section %1 is one more than %2, the most sections a file can hold</source>
        <extracomment>%1 the section&apos;s name quoted, %2 the most (26)</extracomment>
        <translation>la sezione %1 è una più di %2, il massimo di sezioni che un file può contenere</translation>
    </message>
    <message>
        <source>%1 %2 has a letter with no capital of its own: %3</source>
        <extracomment>%1 the column&apos;s name as the file writes it, %2 the cell quoted, %3 the letter quoted</extracomment>
        <translation>%1 %2 ha una lettera senza una maiuscola propria: %3</translation>
    </message>
    <message>
        <source>the file is not %1: this line holds the byte %2</source>
        <extracomment>A refusal of a movement file read in the encoding the user chose: %1 the encoding (&quot;UTF-8&quot;, &quot;Windows-1250&quot;, &quot;Latin-1&quot;), %2 the byte in hexadecimal (&quot;0xE9&quot;)</extracomment>
        <translation>il file non è in %1: questa riga contiene il byte %2</translation>
    </message>
    <message>
        <source>Read as %1, guessed.</source>
        <extracomment>The check&apos;s first line: how the file&apos;s bytes were read, %1 the encoding (&quot;Windows-1250&quot;)</extracomment>
        <translation>Letto in %1, dedotto.</translation>
    </message>
    <message>
        <source>Read as %1, as chosen.</source>
        <extracomment>The same, for an encoding the user chose with --encoding</extracomment>
        <translation>Letto in %1, come scelto.</translation>
    </message>
    <message>
        <source>no installed font can print %1</source>
        <extracomment>A title, a name or section letters hold a character that no font draws: %1 is its code (&quot;U+0E01&quot;)</extracomment>
        <translation>nessun font installato può stampare %1</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Non è selezionata alcuna stampante predefinita</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Stampa in corso</translation>
    </message>
    <message>
        <source>Printer is not currently printing</source>
        <translation>La stampante non sta stampando</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>the window</source>
        <translation>la finestra</translation>
    </message>
    <message>
        <source>desktop part</source>
        <translation>parte finestra</translation>
    </message>
    <message>
        <source>the printers</source>
        <translation>le stampanti</translation>
    </message>
    <message>
        <source>printers part</source>
        <translation>parte stampanti</translation>
    </message>
    <message>
        <source>%1 cannot be reached: %2; reinstall ostrana.</source>
        <extracomment>%1 what is missing (&quot;the printers&quot;), %2 why, naming the file</extracomment>
        <translation>%1 non raggiungibile: %2; reinstallare Ostrana.</translation>
    </message>
    <message>
        <source>%1 is not the program&apos;s %2</source>
        <extracomment>%1 the file, %2 the part (&quot;printers part&quot;)</extracomment>
        <translation>%1 non è la %2 del programma</translation>
    </message>
    <message>
        <source>%1 belongs to Ostrana %2, not to this Ostrana %3</source>
        <extracomment>%1 the file, %2 its version, %3 the program&apos;s</extracomment>
        <translation>%1 appartiene a Ostrana %2, non a questo Ostrana %3</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>%1 written to %2</source>
        <translation>%1: scritto in %2</translation>
    </message>
    <message>
        <source>%1 sent to %2</source>
        <translation>%1: inviato a %2</translation>
    </message>
    <message>
        <source>%1 printed on %2</source>
        <translation>%1: stampato su %2</translation>
    </message>
    <message numerus="yes">
        <source>%n cards written to %1</source>
        <extracomment>%1 is the file&apos;s name, or the printer&apos;s</extracomment>
        <translation>
            <numerusform>%n cartellino scritto in %1</numerusform>
            <numerusform>%n cartellini scritti in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards sent to %1</source>
        <translation>
            <numerusform>%n cartellino inviato a %1</numerusform>
            <numerusform>%n cartellini inviati a %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards printed on %1</source>
        <translation>
            <numerusform>%n cartellino stampato su %1</numerusform>
            <numerusform>%n cartellini stampati su %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cards for tables %1</source>
        <extracomment>%1 lists the tables: &quot;4 and 9&quot;</extracomment>
        <translation>
            <numerusform>cartellino del tavolo %1</numerusform>
            <numerusform>cartellini dei tavoli %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>guide cards for pairs %1</source>
        <extracomment>%1 lists the pairs: &quot;7NS and 2EW&quot;</extracomment>
        <translation>
            <numerusform>scheda di percorso della coppia %1</numerusform>
            <numerusform>schede di percorso delle coppie %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (none for tables %2, where nobody sits)</source>
        <extracomment>%1 says what printed where, %2 lists the tables that have no card (&quot;9&quot;, &quot;B:9&quot;)</extracomment>
        <translation>
            <numerusform>%1 (nessuno per il tavolo %2, dove non siede nessuno)</numerusform>
            <numerusform>%1 (nessuno per i tavoli %2, dove non siede nessuno)</numerusform>
        </translation>
    </message>
    <message>
        <source>Master sheet</source>
        <translation>Prospetto generale</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>Schede di percorso</translation>
    </message>
    <message>
        <source>%1 (the queue is paused)</source>
        <translation>%1 (la coda è in pausa)</translation>
    </message>
    <message>
        <source>%1 (the queue is paused: %2)</source>
        <translation>%1 (la coda è in pausa: %2)</translation>
    </message>
    <message>
        <source>Preview cancelled</source>
        <translation>Anteprima annullata</translation>
    </message>
    <message>
        <source>Printing cancelled: nothing was printed</source>
        <translation>Stampa annullata: non è stato stampato nulla</translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <translation>
            <numerusform>%n cartellino</numerusform>
            <numerusform>%n cartellini</numerusform>
        </translation>
    </message>
    <message>
        <source>The job was stopped</source>
        <translation>Il lavoro è stato interrotto</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>the master sheet does not fit the page, even in %2-point type: %1</source>
        <extracomment>A refusal, one clause after &quot;ostrana: &quot;: %2 the smallest size of type in points, %1 what does not fit (&quot;its proof does not fit&quot;)</extracomment>
        <translation>il prospetto generale non entra nella pagina, neanche in corpo %2: %1</translation>
    </message>
    <message>
        <source>the master sheet of %3 does not fit the page, even in %2-point type: %1</source>
        <extracomment>The same in a game of sections: %3 is &quot;Section B&quot;</extracomment>
        <translation>il prospetto generale di %3 non entra nella pagina, neanche in corpo %2: %1</translation>
    </message>
    <message>
        <source>table %1&apos;s column is wider than the page</source>
        <extracomment>After &quot;the master sheet does not fit the page, even in 6-point type: &quot;; %1 the table</extracomment>
        <translation>la colonna del tavolo %1 è più larga della pagina</translation>
    </message>
    <message>
        <source>table %1&apos;s column and the stand are wider than the page</source>
        <translation>la colonna del tavolo %1 e l&apos;appoggio sono più larghi della pagina</translation>
    </message>
    <message>
        <source>a line of its proof is wider than the page</source>
        <translation>una riga della verifica è più larga della pagina</translation>
    </message>
    <message>
        <source>its proof does not fit</source>
        <translation>la verifica non entra</translation>
    </message>
</context>
<context>
    <name>Starting</name>
    <message>
        <source>the header has no pair column (pair or PairNumber)</source>
        <extracomment>A names file&apos;s refusal: its header lacks the column of pair numbers</extracomment>
        <translation>l&apos;intestazione non ha la colonna delle coppie (pair o PairNumber)</translation>
    </message>
    <message>
        <source>the header has no names column (names, Name, or player1 and player2)</source>
        <translation>l&apos;intestazione non ha la colonna dei nomi (names, Name, o player1 e player2)</translation>
    </message>
    <message>
        <source>the file has a header but no rows</source>
        <translation>il file ha un&apos;intestazione ma nessuna riga</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB, the most a names file can be</source>
        <translation>il file supera 1 MiB, il massimo per un file di nomi</translation>
    </message>
    <message>
        <source>a quoted cell starts on this line and is never closed</source>
        <translation>una cella tra virgolette inizia su questa riga e non si chiude mai</translation>
    </message>
    <message>
        <source>the pair %1 is not a pair number</source>
        <extracomment>%1 is the cell as the file has it, in quotes</extracomment>
        <translation>la coppia %1 non è un numero di coppia</translation>
    </message>
    <message>
        <source>section %1 is not in the movement</source>
        <extracomment>%1 is the cell as the file has it, in quotes</extracomment>
        <translation>il movimento non ha la sezione %1</translation>
    </message>
    <message>
        <source>pair %1 needs its section: the movement has sections %2</source>
        <extracomment>%1 is a pair number; %2 lists the movement&apos;s sections: &quot;A and B&quot;</extracomment>
        <translation>la coppia %1 richiede la sua sezione: il movimento ha le sezioni %2</translation>
    </message>
    <message>
        <source>the line %1 is not NS or EW</source>
        <extracomment>%1 is the cell as the file has it, in quotes</extracomment>
        <translation>la linea %1 non è NS né EW</translation>
    </message>
    <message>
        <source>pair %1 needs its line (NS or EW): %2 has two winners</source>
        <extracomment>%1 is a pair number; %2 names its section: &quot;Section A&quot;</extracomment>
        <translation>la coppia %1 richiede la sua linea (NS o EW): %2 ha due vincitori</translation>
    </message>
    <message>
        <source>pair %1 is not in the movement</source>
        <extracomment>%1 is the pair: &quot;9&quot;, or &quot;9 N/S&quot; in a two-winner section</extracomment>
        <translation>il movimento non ha la coppia %1</translation>
    </message>
    <message>
        <source>pair %1 has no names</source>
        <translation>la coppia %1 non ha nomi</translation>
    </message>
    <message>
        <source>pair %1 is named twice (also on line %2)</source>
        <extracomment>%2 is the line of the file where the pair was named first</extracomment>
        <translation>la coppia %1 ha nomi due volte (anche alla riga %2)</translation>
    </message>
    <message>
        <source>Starting places</source>
        <extracomment>The heading of the sheet posted at the door: where each pair starts</extracomment>
        <translation>Posizioni di partenza</translation>
    </message>
    <message>
        <source>%1, pair %2: Table %3, %4</source>
        <extracomment>A line of the sheet: %1 the players&apos; names, %2 the pair, %3 the table, %4 N/S or E/W</extracomment>
        <translation>%1, coppia %2: Tavolo %3, %4</translation>
    </message>
    <message>
        <source>%1, pair %2: Table %3, %4, from round %5</source>
        <extracomment>The same for a pair that sits out first; %5 is the first round it plays</extracomment>
        <translation>%1, coppia %2: Tavolo %3, %4, dal turno %5</translation>
    </message>
    <message>
        <source>%1, pair %2: %3, Table %4, %5</source>
        <extracomment>%3 names the section: &quot;Section B&quot;</extracomment>
        <translation>%1, coppia %2: %3, Tavolo %4, %5</translation>
    </message>
    <message>
        <source>%1, pair %2: %3, Table %4, %5, from round %6</source>
        <translation>%1, coppia %2: %3, Tavolo %4, %5, dal turno %6</translation>
    </message>
    <message>
        <source>the starting places sheet does not fit the page, even in %1-point type: a word of it is wider than the page</source>
        <extracomment>A refusal, one clause after &quot;ostrana: &quot;: %1 the smallest size of type in points</extracomment>
        <translation>le posizioni di partenza non entrano nella pagina, neanche in corpo %1: una parola è più larga della pagina</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>is empty</source>
        <extracomment>What is wrong with a title, after &quot;--title &apos;&apos; &quot;</extracomment>
        <translation>è vuoto</translation>
    </message>
    <message>
        <source>has %1 characters: at most %2</source>
        <extracomment>What is wrong with a title or section letters, after the option and its value (&quot;--title TEXT &quot;): %1 the characters given, %2 the most there may be</extracomment>
        <translation>ha %1 caratteri: al massimo %2</translation>
    </message>
    <message>
        <source>has a character the cards cannot print (%1)</source>
        <extracomment>After the option and its value (&quot;--title TEXT &quot;): %1 is the character</extracomment>
        <translation>ha un carattere che i cartellini non possono stampare (%1)</translation>
    </message>
    <message>
        <source>has a letter with no capital of its own (%1): section letters are printed as capitals</source>
        <extracomment>After &quot;--section TEXT &quot;: %1 is the letter</extracomment>
        <translation>ha una lettera senza una maiuscola propria (%1): le lettere di sezione si stampano in maiuscolo</translation>
    </message>
    <message>
        <source>is blank: give the section letters, or &apos;&apos; for none</source>
        <extracomment>After &quot;--section TEXT &quot;</extracomment>
        <translation>contiene solo spazi: indica le lettere delle sezioni, o &apos;&apos; per nessuna</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>%1 Table</source>
        <extracomment>On a Howell card, over &quot;Howell Movement&quot;: %1 the tables, &quot;7&quot; or &quot;4½&quot;</extracomment>
        <translation>%1 tavoli</translation>
    </message>
    <message>
        <source>Howell Movement</source>
        <translation>Movimento Howell</translation>
    </message>
    <message>
        <source>%1 Table Howell Movement</source>
        <extracomment>The title of the cards and guides: %1 the tables, &quot;7&quot;, &quot;4½&quot;, or for sections &quot;7, 8 and 9&quot;</extracomment>
        <translation>Movimento Howell a %1 tavoli</translation>
    </message>
    <message>
        <source>%1 Table Mitchell Movement</source>
        <translation>Movimento Mitchell a %1 tavoli</translation>
    </message>
    <message>
        <source>%1 Table One-Winner Mitchell Movement</source>
        <translation>Movimento Mitchell a %1 tavoli, un vincitore</translation>
    </message>
    <message>
        <source>%1 Table Hesitation Mitchell Movement</source>
        <translation>Movimento Mitchell hesitation a %1 tavoli</translation>
    </message>
    <message numerus="yes">
        <source>Howell Movement in %n Sections</source>
        <extracomment>The title of a game of more than three sections: %n is the number of sections</extracomment>
        <translation>
            <numerusform>Movimento Howell in %n sezione</numerusform>
            <numerusform>Movimento Howell in %n sezioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Mitchell Movement in %n Sections</source>
        <translation>
            <numerusform>Movimento Mitchell in %n sezione</numerusform>
            <numerusform>Movimento Mitchell in %n sezioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>One-Winner Mitchell Movement in %n Sections</source>
        <translation>
            <numerusform>Movimento Mitchell a un vincitore in %n sezione</numerusform>
            <numerusform>Movimento Mitchell a un vincitore in %n sezioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hesitation Mitchell Movement in %n Sections</source>
        <translation>
            <numerusform>Movimento Mitchell hesitation in %n sezione</numerusform>
            <numerusform>Movimento Mitchell hesitation in %n sezioni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>and</source>
        <extracomment>Before the last item of a list: &quot;1, 2 and 8&quot;</extracomment>
        <translation>e</translation>
    </message>
    <message>
        <source>once</source>
        <extracomment>A pair meets another, or plays a board, once</extracomment>
        <translation>una volta</translation>
    </message>
    <message>
        <source>twice</source>
        <translation>due volte</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n volta</numerusform>
            <numerusform>%n volte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ostrana::Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>ostrana::EveningChoice</name>
    <message>
        <source>every table</source>
        <translation>ogni tavolo</translation>
    </message>
    <message>
        <source>every pair</source>
        <translation>ogni coppia</translation>
    </message>
    <message>
        <source>Pairs missing in some rounds: 7@1 comes late, 7@6- leaves after round 5, 7NS@2 names its line</source>
        <translation>Coppie assenti in alcuni turni: 7@1 arriva tardi, 7@6- va via dopo il turno 5, 7NS@2 indica la linea</translation>
    </message>
    <message>
        <source>Pairs that take a sit-out place in some rounds: 7@2- from round 2 on</source>
        <translation>Coppie che prendono un posto di riposo in alcuni turni: 7@2- dal turno 2 in poi</translation>
    </message>
    <message>
        <source>The table cards Print Set prints: 3,5-7</source>
        <translation>I cartellini che stampa Stampa serie: 3,5-7</translation>
    </message>
    <message>
        <source>The guide cards Print Guides prints: 7NS,2EW</source>
        <translation>Le schede che stampa Stampa schede: 7NS,2EW</translation>
    </message>
    <message>
        <source>A&amp;bsent</source>
        <translation>&amp;Assenti</translation>
    </message>
    <message>
        <source>&amp;Present</source>
        <translation>&amp;Presenti</translation>
    </message>
    <message>
        <source>Ca&amp;rds for Tables</source>
        <translation>&amp;Cartellini per tavoli</translation>
    </message>
    <message>
        <source>&amp;Guides for Pairs</source>
        <translation>&amp;Schede per coppie</translation>
    </message>
    <message>
        <source>absent %1</source>
        <extracomment>A refusal of the Absent field: %1 the refusal (&quot;7@9: round 9 is not in the movement&quot;)</extracomment>
        <translation>assenti %1</translation>
    </message>
    <message>
        <source>present %1</source>
        <extracomment>A refusal of the Present field: %1 the refusal</extracomment>
        <translation>presenti %1</translation>
    </message>
    <message>
        <source>cards for tables &quot;%2&quot;: %1</source>
        <extracomment>A refusal of the Cards for Tables field: %2 the list typed, %1 the refusal</extracomment>
        <translation>cartellini per tavoli &quot;%2&quot;: %1</translation>
    </message>
    <message>
        <source>guides for pairs &quot;%2&quot;: %1</source>
        <extracomment>A refusal of the Guides for Pairs field: %2 the list typed, %1 the refusal</extracomment>
        <translation>schede per coppie &quot;%2&quot;: %1</translation>
    </message>
    <message>
        <source>No card differs from the movement printed at %1: nothing printed</source>
        <extracomment>%1 is the time the movement was printed (&quot;20:15&quot;)</extracomment>
        <translation>Nessun cartellino differisce dal movimento stampato alle %1: non è stato stampato nulla</translation>
    </message>
</context>
<context>
    <name>ostrana::LibraryChoice</name>
    <message>
        <source>one</source>
        <translation>una</translation>
    </message>
    <message>
        <source>A, B...</source>
        <translation>A, B...</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salto</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Relais</translation>
    </message>
    <message>
        <source>last round</source>
        <translation>ultimo turno</translation>
    </message>
    <message>
        <source>&amp;Family</source>
        <translation>&amp;Famiglia</translation>
    </message>
    <message>
        <source>&amp;Tables</source>
        <translation>&amp;Tavoli</translation>
    </message>
    <message>
        <source>&amp;Sections</source>
        <translation>&amp;Sezioni</translation>
    </message>
    <message>
        <source>&amp;Letters</source>
        <translation>&amp;Lettere</translation>
    </message>
    <message>
        <source>&amp;Even Tables</source>
        <translation>Tavoli &amp;pari</translation>
    </message>
    <message>
        <source>&amp;Missing Pair</source>
        <translation>Coppia &amp;mancante</translation>
    </message>
    <message>
        <source>&amp;Arrow-Switch</source>
        <translation>&amp;Cambio di linea</translation>
    </message>
    <message>
        <source>The arrow-switch rounds are round numbers such as 7,8, or auto: %1 is not a round</source>
        <extracomment>%1 is the item typed, in quotes</extracomment>
        <translation>I turni del cambio di linea sono numeri di turno come 7,8, o auto: %1 non è un turno</translation>
    </message>
    <message>
        <source>The sections are table counts such as 7,8: %1 is not one</source>
        <extracomment>%1 is the item typed, in quotes</extracomment>
        <translation>Le sezioni sono numeri di tavoli come 7,8: %1 non lo è</translation>
    </message>
    <message>
        <source>A game has at most %1 sections, not %2</source>
        <translation>Una gara ha al più %1 sezioni, non %2</translation>
    </message>
    <message numerus="yes">
        <source>There is no %1 of %2 tables: the library has %3 to %4 tables, an odd number or a half table below one</source>
        <extracomment>%1 the movement&apos;s family (&quot;Mitchell&quot;), %2 the tables asked for (&quot;1&quot;, &quot;2½&quot;), counted by %n, %3 to %4 the tables the library has</extracomment>
        <translation>
            <numerusform>Non esiste un %1 a %2 tavolo: la raccolta ha da %3 a %4 tavoli, in numero dispari o con mezzo tavolo sotto un dispari</numerusform>
            <numerusform>Non esiste un %1 a %2 tavoli: la raccolta ha da %3 a %4 tavoli, in numero dispari o con mezzo tavolo sotto un dispari</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There is no %1 of %2 tables: the library has %3 to %4 tables</source>
        <translation>
            <numerusform>Non esiste un %1 a %2 tavolo: la raccolta ha da %3 a %4 tavoli</numerusform>
            <numerusform>Non esiste un %1 a %2 tavoli: la raccolta ha da %3 a %4 tavoli</numerusform>
        </translation>
    </message>
    <message>
        <source>A section&apos;s letters are at most %1 characters: %2 is longer</source>
        <extracomment>%1 the most characters, %2 the letters typed, in quotes</extracomment>
        <translation>Le lettere di una sezione sono al più %1 caratteri: %2 è più lungo</translation>
    </message>
    <message>
        <source>Give the letters of each of the %1 sections, or none: %2 gives %3</source>
        <extracomment>%1 the sections, %2 the letters typed, in quotes, %3 how many they are</extracomment>
        <translation>Indica le lettere di ognuna delle %1 sezioni, o nessuna: %2 ne dà %3</translation>
    </message>
    <message>
        <source>of section %1</source>
        <extracomment>After a movement&apos;s name in a refusal (&quot;There is no round 9 to switch: the 7 Table Mitchell Movement of section 2 has 7 rounds&quot;): %1 the section&apos;s place in the game</extracomment>
        <translation>della sezione %1</translation>
    </message>
    <message numerus="yes">
        <source>There is no round %1 to switch: the %2%3 has %n rounds</source>
        <extracomment>%1 the round typed, %2 the movement&apos;s name, %3 nothing or &quot; of section 2&quot;, %n the movement&apos;s rounds</extracomment>
        <translation>
            <numerusform>Non c&apos;è un turno %1 per il cambio di linea: il %2%3 ha %n turno</numerusform>
            <numerusform>Non c&apos;è un turno %1 per il cambio di linea: il %2%3 ha %n turni</numerusform>
        </translation>
    </message>
    <message>
        <source>N/S</source>
        <translation>N/S</translation>
    </message>
    <message>
        <source>E/W</source>
        <translation>E/O</translation>
    </message>
    <message>
        <source>The sections&apos; tables are given under Sections</source>
        <translation>I tavoli delle sezioni si indicano in Sezioni</translation>
    </message>
    <message>
        <source>Only a Mitchell of an even number of tables has a skip or a relay</source>
        <translation>Solo un Mitchell con un numero pari di tavoli ha salto o relais</translation>
    </message>
    <message>
        <source>A hesitation Mitchell&apos;s half table lacks N/S pair 1</source>
        <translation>Al mezzo tavolo di un Mitchell hesitation manca la coppia N/S 1</translation>
    </message>
    <message>
        <source>Only a half-table Mitchell lacks a pair</source>
        <translation>Solo a un Mitchell con mezzo tavolo manca una coppia</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>The rounds in which N/S play the E/W hands: 7,8, or auto</source>
        <translation>I turni in cui le coppie N/S giocano le carte di E/O: 7,8, o auto</translation>
    </message>
    <message>
        <source>A Howell has one winner already</source>
        <translation>Un Howell ha già un solo vincitore</translation>
    </message>
</context>
<context>
    <name>ostrana::MainWindow</name>
    <message>
        <source>Printer Setup</source>
        <translation>Impostazione stampante</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Settings are not kept: neither HOME nor XDG_CONFIG_HOME names a folder for them</source>
        <translation>Le impostazioni non vengono salvate: né HOME né XDG_CONFIG_HOME indicano una cartella per esse</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a folder, a pipe or a device): choose another name for the PDF file</source>
        <extracomment>%1 is the file name typed in the print dialog</extracomment>
        <translation>%1 non è un file normale (è una cartella, una pipe o un dispositivo): scegli un altro nome per il file PDF</translation>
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
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Set Up Printer</source>
        <translation>Imposta stampante</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Preview Guides</source>
        <translation>Anteprima schede</translation>
    </message>
    <message>
        <source>Card Language</source>
        <translation>Lingua dei cartellini</translation>
    </message>
    <message>
        <source>The language the cards, the guides and the master sheet are printed in</source>
        <translation>La lingua in cui si stampano cartellini, schede di percorso e prospetto generale</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Howell Movement</source>
        <translation>Movimento Howell</translation>
    </message>
    <message>
        <source>Number of Tables</source>
        <translation>Numero di tavoli</translation>
    </message>
    <message>
        <source>Number of Rounds</source>
        <translation>Numero di turni</translation>
    </message>
    <message>
        <source>Boards Per Table</source>
        <translation>Board per tavolo</translation>
    </message>
    <message>
        <source>%1 Boards  %2 Table Cards</source>
        <extracomment>Under the Howell&apos;s numbers: the boards played and the cards printed</extracomment>
        <translation>%1 board  %2 cartellini</translation>
    </message>
    <message>
        <source>Print Set</source>
        <translation>Stampa serie</translation>
    </message>
    <message>
        <source>Print Guides</source>
        <translation>Stampa schede</translation>
    </message>
    <message>
        <source>Mitchell Movement</source>
        <translation>Movimento Mitchell</translation>
    </message>
    <message>
        <source>Print 1 Card</source>
        <translation>Stampa 1 cartellino</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sezione</translation>
    </message>
    <message numerus="yes">
        <source>%n Cards</source>
        <extracomment>The Mitchell&apos;s cards to print, one a table</extracomment>
        <translation>
            <numerusform>%n cartellino</numerusform>
            <numerusform>%n cartellini</numerusform>
        </translation>
    </message>
    <message>
        <source>Boards Per Round</source>
        <translation>Board per turno</translation>
    </message>
    <message>
        <source>Even Tables</source>
        <extracomment>The choice, for an even number of tables, of a skip or a relay</extracomment>
        <translation>Tavoli pari</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salto</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Relais</translation>
    </message>
    <message>
        <source>Open Movement...</source>
        <translation>Apri movimento...</translation>
    </message>
    <message>
        <source>Open Movement</source>
        <translation>Apri movimento</translation>
    </message>
    <message>
        <source>Check of the movement file</source>
        <translation>Verifica del file di movimento</translation>
    </message>
    <message>
        <source>Open a movement file (CSV), or drop one on the window: what its check finds, or why it cannot be printed, is shown here.</source>
        <translation>Apri un file di movimento (CSV), o trascinalo sulla finestra: qui si vede cosa trova la verifica, o perché non si può stampare.</translation>
    </message>
    <message>
        <source>Print Changes</source>
        <translation>Stampa modifiche</translation>
    </message>
    <message>
        <source>Printing the guides</source>
        <translation>Stampa delle schede di percorso</translation>
    </message>
    <message>
        <source>Printing the cards</source>
        <translation>Stampa dei cartellini</translation>
    </message>
    <message>
        <source>Drawing the preview of the guides</source>
        <translation>Disegno dell&apos;anteprima delle schede di percorso</translation>
    </message>
    <message>
        <source>Drawing the preview of the cards</source>
        <translation>Disegno dell&apos;anteprima dei cartellini</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n pages drawn…</source>
        <extracomment>%1 is what is drawn (&quot;Printing the guides&quot;), %n the pages drawn so far</extracomment>
        <translation>
            <numerusform>%1: %n pagina disegnata…</numerusform>
            <numerusform>%1: %n pagine disegnate…</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>%1 says what printed where, %2 the time it printed (&quot;14:05&quot;)</extracomment>
        <translation>%1 alle %2</translation>
    </message>
    <message>
        <source>  Ostrana Rev %1</source>
        <translation>  Ostrana Rev %1</translation>
    </message>
    <message>
        <source>%1 Boards   %2 Table Cards</source>
        <translation>%1 board   %2 cartellini</translation>
    </message>
    <message>
        <source>Nothing has been printed from the Movement page yet: Print Changes prints the cards that differ from what it printed last</source>
        <translation>Dalla pagina Movimento non è stato ancora stampato nulla: Stampa modifiche stampa i cartellini diversi da quelli stampati l&apos;ultima volta</translation>
    </message>
    <message>
        <source>The movement chosen cannot be printed: %1</source>
        <extracomment>%1 says why the library makes no such movement</extracomment>
        <translation>Il movimento scelto non si può stampare: %1</translation>
    </message>
    <message>
        <source>%1 is not a movement that can be printed: the Movement page says why</source>
        <extracomment>%1 is the movement file&apos;s name</extracomment>
        <translation>%1 non è un movimento stampabile: la pagina Movimento dice perché</translation>
    </message>
    <message>
        <source>The evening&apos;s changes cannot be made: the Movement page says why</source>
        <translation>Le modifiche della serata non si possono fare: la pagina Movimento dice perché</translation>
    </message>
    <message>
        <source>The movement chosen cannot be printed: the page says why</source>
        <translation>Il movimento scelto non si può stampare: la pagina dice perché</translation>
    </message>
    <message>
        <source>The file is not a movement that can be printed</source>
        <translation>Il file non è un movimento stampabile</translation>
    </message>
    <message>
        <source>The evening&apos;s changes cannot be made: the page says why</source>
        <translation>Le modifiche della serata non si possono fare: la pagina dice perché</translation>
    </message>
    <message>
        <source>The cards that differ from the movement printed at %1, with a new master sheet</source>
        <extracomment>%1 is the time the movement printed (&quot;14:05&quot;)</extracomment>
        <translation>I cartellini diversi dal movimento stampato alle %1, con un nuovo prospetto generale</translation>
    </message>
    <message>
        <source>Print a set or the guides first: this prints the cards that differ from them</source>
        <translation>Stampa prima una serie o le schede: questo stampa i cartellini diversi da quelli</translation>
    </message>
    <message>
        <source>Movement file: %1</source>
        <translation>File di movimento: %1</translation>
    </message>
    <message>
        <source>No movement: the choice is not one</source>
        <translation>Nessun movimento: la scelta non ne dà uno</translation>
    </message>
    <message>
        <source>Movement: %1</source>
        <translation>Movimento: %1</translation>
    </message>
    <message>
        <source>Movement files (*.csv);;All files (*)</source>
        <translation>File di movimento (*.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Anteprima di stampa</translation>
    </message>
    <message>
        <source>&amp;Large Print</source>
        <translation>Caratteri &amp;grandi</translation>
    </message>
    <message>
        <source>The guide cards and the starting places sheet in type at least 30% larger, a card to half a page</source>
        <translation>Le schede di percorso e il foglio delle posizioni di partenza in caratteri più grandi almeno del 30%, una scheda per mezza pagina</translation>
    </message>
    <message>
        <source>%1 gives no names for the movement: the Movement page says why, or Clear Names prints the guides without names</source>
        <extracomment>%1 is the names file&apos;s name</extracomment>
        <translation>%1 non dà nomi per il movimento: la pagina Movimento dice perché, oppure Rimuovi nomi stampa le schede senza nomi</translation>
    </message>
    <message>
        <source>The names file gives no names for the movement: the page says why, or Clear Names</source>
        <translation>Il file dei nomi non dà nomi per il movimento: la pagina dice perché, oppure Rimuovi nomi</translation>
    </message>
    <message>
        <source>Open Names</source>
        <translation>Apri nomi</translation>
    </message>
    <message>
        <source>Names files (*.csv);;All files (*)</source>
        <translation>File di nomi (*.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>the printers cannot be reached: the program has none.</source>
        <translation>le stampanti non sono raggiungibili: il programma non ne ha.</translation>
    </message>
    <message>
        <source>the printers cannot be reached.</source>
        <translation>le stampanti non sono raggiungibili.</translation>
    </message>
</context>
<context>
    <name>ostrana::NamesChoice</name>
    <message>
        <source>%1: there is no movement whose pairs it names</source>
        <extracomment>%1 is the names file&apos;s name</extracomment>
        <translation>%1: non c&apos;è un movimento di cui dia i nomi delle coppie</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>Pair %1: %2</source>
        <translation>Coppia %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n pairs named</source>
        <extracomment>%1 is the names file&apos;s name, %n the pairs it names</extracomment>
        <translation>
            <numerusform>%1: %n coppia con i nomi</numerusform>
            <numerusform>%1: %n coppie con i nomi</numerusform>
        </translation>
    </message>
    <message>
        <source>Open &amp;Names...</source>
        <translation>Apri &amp;nomi...</translation>
    </message>
    <message>
        <source>Open Names</source>
        <translation>Apri nomi</translation>
    </message>
    <message>
        <source>The players&apos; names of the pairs (CSV: pair and names, or player1 and player2): the guide cards carry them, and a starting places sheet follows the guides</source>
        <translation>I nomi dei giocatori delle coppie (CSV: pair e names, o player1 e player2): compaiono sulle schede di percorso, e dopo le schede segue il foglio delle posizioni di partenza</translation>
    </message>
    <message>
        <source>Clear Names</source>
        <translation>Rimuovi nomi</translation>
    </message>
    <message>
        <source>The guides print pair numbers alone</source>
        <translation>Le schede riportano solo i numeri delle coppie</translation>
    </message>
    <message>
        <source>Players&apos; names</source>
        <translation>Nomi dei giocatori</translation>
    </message>
    <message>
        <source>Open a names file for the players&apos; names on the guides.</source>
        <translation>Apri un file con i nomi dei giocatori da riportare sulle schede.</translation>
    </message>
</context>
<context>
    <name>ostrana::SpinEdit</name>
    <message>
        <source>Increase</source>
        <translation>Aumenta</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuisci</translation>
    </message>
</context>
</TS>
