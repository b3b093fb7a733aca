<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>CAISettingsDlg</name>
    <message>
        <source>Procházet…</source>
        <translation>Browse…</translation>
    </message>
    <message>
        <source>Časový limit:</source>
        <translation>Time limit:</translation>
    </message>
    <message>
        <source>sekund</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Čas na partii:</source>
        <translation>Game time:</translation>
    </message>
    <message>
        <source>sekund (engine)</source>
        <translation>seconds (engine)</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Tolvarine</source>
        <translation>About Tolvarine</translation>
    </message>
</context>
<context>
    <name>CGameView</name>
    <message>
        <source>Neplatna velikost hraciho pole</source>
        <translation>Invalid board size</translation>
    </message>
    <message>
        <source>Nemuzu otevrit logovaci soubor</source>
        <translation>Cannot open the log file</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Na tahu:</source>
        <translation>To move:</translation>
    </message>
    <message>
        <source>Stav Serie:</source>
        <translation>Series:</translation>
    </message>
    <message>
        <source>Tahy:</source>
        <translation>Moves:</translation>
    </message>
    <message>
        <source>Partie (*.txt);;Všechny soubory (*)</source>
        <translation>Games (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Uložit partii</source>
        <translation>Save game</translation>
    </message>
    <message>
        <source>Partie není uložena. Chcete ji uložit?</source>
        <translation>The game is not saved. Do you want to save it?</translation>
    </message>
    <message>
        <source>Otevřít partii</source>
        <translation>Open game</translation>
    </message>
    <message>
        <source>schránce</source>
        <translation>the clipboard</translation>
    </message>
    <message>
        <source>Chybný záznam partie v %1, řádek %2: %3</source>
        <translation>Damaged game record in %1, line %2: %3</translation>
    </message>
    <message>
        <source>V %1 není žádná partie</source>
        <translation>There is no game in %1</translation>
    </message>
    <message>
        <source>Pokračovat odsud nelze ve hře po síti</source>
        <translation>A network game cannot continue from here</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Hra</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>Nová hra</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Zastavit sérii</source>
        <translation>Stop series</translation>
    </message>
    <message>
        <source>Vrátit tah</source>
        <translation>Take back</translation>
    </message>
    <message>
        <source>Uložit partii…</source>
        <translation>Save game…</translation>
    </message>
    <message>
        <source>Otevřít partii…</source>
        <translation>Open game…</translation>
    </message>
    <message>
        <source>Nedávné partie</source>
        <translation>Recent games</translation>
    </message>
    <message>
        <source>Pokračovat odsud</source>
        <translation>Continue from here</translation>
    </message>
    <message>
        <source>Logovat</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>&amp;Konec</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Zobrazit</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Čísla tahů</source>
        <translation>Move numbers</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>&amp;Nápověda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Ukaz IP adresu</source>
        <translation>Show IP address</translation>
    </message>
    <message>
        <source>&amp;O programu.</source>
        <translation>&amp;About.</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
</context>
<context>
    <name>CNewGameDlg</name>
    <message>
        <source>Oba hraci nemohou byt sitovi,jeden musi hrat na tomto pocitaci</source>
        <translation>Both players cannot be network players; one must play on this computer</translation>
    </message>
    <message>
        <source>Člověk</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Počítač</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message>
        <source>Síťový hráč</source>
        <translation>Network player</translation>
    </message>
    <message>
        <source>Nová hra</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Hráč 1</source>
        <translation>Player 1</translation>
    </message>
    <message>
        <source>Jméno:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>AI:</source>
        <translation>AI:</translation>
    </message>
    <message>
        <source>IP adresa serveru</source>
        <translation>Server IP address</translation>
    </message>
    <message>
        <source>Hráč 2</source>
        <translation>Player 2</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nastaveni</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Velikost pole:</source>
        <translation>Board size:</translation>
    </message>
    <message>
        <source>polí</source>
        <translation>squares</translation>
    </message>
    <message>
        <source>Začína první hráč</source>
        <translation>First player starts</translation>
    </message>
    <message>
        <source>Hráči se střídají</source>
        <translation>Players take turns</translation>
    </message>
    <message>
        <source>Začíná ten kdo prohrál</source>
        <translation>Loser starts</translation>
    </message>
    <message>
        <source>Začíná nahodný hráč</source>
        <translation>Random player starts</translation>
    </message>
    <message>
        <source>Počet her:</source>
        <translation>Games:</translation>
    </message>
    <message>
        <source>Neplatna velikost hraciho pole</source>
        <translation>Invalid board size</translation>
    </message>
</context>
<context>
    <name>GameChooser</name>
    <message>
        <source>%1. %2 (X) - %3 (O), %4, tahů: %5</source>
        <translation>%1. %2 (X) - %3 (O), %4, moves: %5</translation>
    </message>
    <message>
        <source>Vyberte partii</source>
        <translation>Choose a game</translation>
    </message>
    <message>
        <source>vyhrál X</source>
        <translation>X won</translation>
    </message>
    <message>
        <source>vyhrál O</source>
        <translation>O won</translation>
    </message>
    <message>
        <source>remíza</source>
        <translation>draw</translation>
    </message>
    <message>
        <source>nedohráno</source>
        <translation>unfinished</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>Čas:       </source>
        <translation>Time:       </translation>
    </message>
    <message>
        <source>Čas/tah: </source>
        <translation>Time/move: </translation>
    </message>
</context>
</TS>
