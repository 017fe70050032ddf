<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source> About Horavia</source>
        <translation> Über Horavia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Horavia</source>
        <translation>Horavia</translation>
    </message>
</context>
<context>
    <name>AlarmCenter</name>
    <message>
        <source>New Alarm</source>
        <translation>Neuer Alarm</translation>
    </message>
    <message>
        <source>All 20 alarm slots are in use. Delete an alarm first.</source>
        <translation>Alle 20 Alarmplätze sind belegt. Löschen Sie zuerst einen Alarm.</translation>
    </message>
    <message>
        <source>The alarm could not be saved</source>
        <translation>Der Alarm konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The alarm could not be deleted</source>
        <translation>Der Alarm konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>AlarmEditor</name>
    <message>
        <source> Alarm</source>
        <translation> Alarm</translation>
    </message>
    <message>
        <source>Set Time And Day</source>
        <translation>Uhrzeit und Tag festlegen</translation>
    </message>
    <message>
        <source>Select Day</source>
        <translation>Tage auswählen</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>More Event</source>
        <translation>Weitere Ereignisse</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Uhrzeit</translation>
    </message>
    <message>
        <source>Today O&amp;nly</source>
        <translation>Nur &amp;heute</translation>
    </message>
    <message>
        <source>&amp;Every Day</source>
        <translation>&amp;Jeden Tag</translation>
    </message>
    <message>
        <source>Se&amp;lected Days</source>
        <translation>Aus&amp;gewählte Tage</translation>
    </message>
    <message>
        <source>&amp;Message</source>
        <translation>&amp;Nachricht</translation>
    </message>
    <message>
        <source>&amp;Audible Alarm</source>
        <translation>&amp;Akustischer Alarm</translation>
    </message>
    <message>
        <source>&amp;System Sound (Default)</source>
        <translation>&amp;Systemklang (Standard)</translation>
    </message>
    <message>
        <source>&amp;Wav File</source>
        <translation>&amp;WAV-Datei</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Klangdatei</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Durchsuchen</translation>
    </message>
    <message>
        <source>Browse for a sound file</source>
        <translation>Klangdatei suchen</translation>
    </message>
    <message>
        <source>&amp;Run Program </source>
        <translation>&amp;Programm ausführen </translation>
    </message>
    <message>
        <source>E&amp;xe File</source>
        <translation>Programmda&amp;tei</translation>
    </message>
    <message>
        <source>Br&amp;owse</source>
        <translation>Du&amp;rchsuchen</translation>
    </message>
    <message>
        <source>Browse for a program</source>
        <translation>Programm suchen</translation>
    </message>
    <message>
        <source>Close Com&amp;puter</source>
        <translation>&amp;Computer herunterfahren</translation>
    </message>
    <message>
        <source>Repeat sound &amp;until answered</source>
        <translation>&amp;Klang wiederholen, bis reagiert wird</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
</context>
<context>
    <name>AlarmMenu</name>
    <message>
        <source>Alarm %1</source>
        <translation>Alarm %1</translation>
    </message>
    <message>
        <source>%1 (snoozed until %2)</source>
        <translation>%1 (zurückgestellt bis %2)</translation>
    </message>
</context>
<context>
    <name>AlarmNotice</name>
    <message>
        <source> Message</source>
        <translation> Nachricht</translation>
    </message>
    <message>
        <source> min</source>
        <translation> Min.</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>Das Programm konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Bestätigen</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>Ä&amp;ndern</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Snooze length</source>
        <translation>Schlummerdauer</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Schlummern</translation>
    </message>
</context>
<context>
    <name>AlarmRinger</name>
    <message>
        <source>The alarm could not be snoozed: %1</source>
        <translation>Der Alarm konnte nicht zurückgestellt werden: %1</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>Das Programm konnte nicht gestartet werden: %1</translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>CalendarWindow</name>
    <message>
        <source> Calendar</source>
        <translation> Kalender</translation>
    </message>
    <message>
        <source>Get Week</source>
        <translation>Woche anzeigen</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>ClockPanels</name>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
</context>
<context>
    <name>ClockStep</name>
    <message>
        <source>%1.%2 s</source>
        <comment>seconds and tenths</comment>
        <translation>%1,%2 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
</context>
<context>
    <name>DetachedProcessLauncher</name>
    <message>
        <source>%1 was not found</source>
        <translation>%1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 existiert nicht</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 ist ein Ordner</translation>
    </message>
    <message>
        <source>%1 may not be run (no permission)</source>
        <translation>%1 darf nicht ausgeführt werden (keine Berechtigung)</translation>
    </message>
    <message>
        <source>the command line names no program</source>
        <translation>die Befehlszeile nennt kein Programm</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Wav File (*.wav)</source>
        <translation>WAV-Dateien (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Programme (*)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source> Horavia</source>
        <translation> Horavia</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Adjust</source>
        <translation>&amp;Stellen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Stellen</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Städte</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read. Until it can, Horavia shows its built-in clocks, rings no alarm and changes nothing in it.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden. Bis sie lesbar ist, zeigt Horavia seine eingebauten Uhren, löst keinen Alarm aus und ändert nichts an der Datei.</translation>
    </message>
    <message>
        <source>The world clocks could not be saved in %1.
%2</source>
        <translation>Die Weltuhren konnten nicht in %1 gespeichert werden.
%2</translation>
    </message>
    <message>
        <source>Horavia could not be set to start at login.
%1</source>
        <translation>Horavia konnte nicht für den Start bei der Anmeldung eingerichtet werden.
%1</translation>
    </message>
    <message>
        <source>Horavia could not be kept from starting at login.
%1</source>
        <translation>Der Start von Horavia bei der Anmeldung konnte nicht abgeschaltet werden.
%1</translation>
    </message>
    <message>
        <source>&amp;Alarm Timer</source>
        <translation>&amp;Wecker</translation>
    </message>
    <message>
        <source>E&amp;xit  </source>
        <translation>&amp;Beenden  </translation>
    </message>
    <message>
        <source>Adjust &amp;Date/Time...</source>
        <translation>&amp;Datum/Uhrzeit einstellen...</translation>
    </message>
    <message>
        <source>Adjust From &amp;Internet</source>
        <translation>Über das &amp;Internet stellen</translation>
    </message>
    <message>
        <source>&amp;New Alarm...</source>
        <translation>&amp;Neuer Alarm...</translation>
    </message>
    <message>
        <source>&amp;Calendar...</source>
        <translation>&amp;Kalender...</translation>
    </message>
    <message>
        <source>Set &amp;User Clock...</source>
        <translation>Welt&amp;uhren einrichten...</translation>
    </message>
    <message>
        <source>Start at &amp;Login</source>
        <translation>Bei &amp;Anmeldung starten</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Horavia &amp;Home Page</source>
        <translation>Horavia-&amp;Homepage</translation>
    </message>
    <message>
        <source>&amp;About Horavia...</source>
        <translation>Ü&amp;ber Horavia...</translation>
    </message>
</context>
<context>
    <name>MissedAlarmsDialog</name>
    <message>
        <source>Missed Alarms</source>
        <translation>Verpasste Alarme</translation>
    </message>
    <message>
        <source>These alarms came due while Horavia could not ring them:</source>
        <translation>Diese Alarme wurden fällig, als Horavia sie nicht auslösen konnte:</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>NextAlarm</name>
    <message>
        <source>Next alarm: %1 %2</source>
        <comment>weekday, time</comment>
        <translation>Nächster Alarm: %1 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the next alarm, its message</comment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>SetUserClockDialog</name>
    <message>
        <source> Set User Clock ( Select City From list )</source>
        <translation> Weltuhren einrichten (Stadt aus der Liste wählen)</translation>
    </message>
    <message>
        <source>Clock &amp;1</source>
        <translation>Uhr &amp;1</translation>
    </message>
    <message>
        <source>Clock &amp;2</source>
        <translation>Uhr &amp;2</translation>
    </message>
    <message>
        <source>Clock &amp;3</source>
        <translation>Uhr &amp;3</translation>
    </message>
    <message>
        <source>Clock &amp;4</source>
        <translation>Uhr &amp;4</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>S&amp;tandardwerte</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings file %1 cannot be read</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>ShutdownCountdown</name>
    <message>
        <source> Shut Down</source>
        <translation> Herunterfahren</translation>
    </message>
    <message>
        <source>The computer will shut down in 60 seconds.</source>
        <translation>Der Computer wird in 60 Sekunden heruntergefahren.</translation>
    </message>
    <message>
        <source>Shutting down...</source>
        <translation>Wird heruntergefahren...</translation>
    </message>
    <message>
        <source>The computer was not shut down: you are not allowed to switch it off.</source>
        <translation>Der Computer wurde nicht heruntergefahren: Sie dürfen ihn nicht ausschalten.</translation>
    </message>
    <message>
        <source>The computer was not shut down: the system&apos;s power service is not there.</source>
        <translation>Der Computer wurde nicht heruntergefahren: Der Energiedienst des Systems ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>The computer was not shut down.</source>
        <translation>Der Computer wurde nicht heruntergefahren.</translation>
    </message>
    <message>
        <source>The computer was not shut down: %1</source>
        <translation>Der Computer wurde nicht heruntergefahren: %1</translation>
    </message>
    <message>
        <source>The computer will shut down in 1 second.</source>
        <translation>Der Computer wird in 1 Sekunde heruntergefahren.</translation>
    </message>
    <message numerus="yes">
        <source>The computer will shut down in %n seconds.</source>
        <translation>
            <numerusform>Der Computer wird in %n Sekunde heruntergefahren.</numerusform>
            <numerusform>Der Computer wird in %n Sekunden heruntergefahren.</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>&amp;Shut Down Now</source>
        <translation>&amp;Jetzt herunterfahren</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>StartAtLoginOffer</name>
    <message>
        <source>Alarms ring only while Horavia runs. Start it at login?</source>
        <translation>Alarme ertönen nur, solange Horavia läuft. Soll Horavia bei der Anmeldung starten?</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>Local time, four world clocks and alarms in the notification area.</source>
        <translation>Ortszeit, vier Weltuhren und Alarme im Benachrichtigungsfeld.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt die Versionsinformationen an.</translation>
    </message>
    <message>
        <source>Starts hidden in the notification area (shown where there is none).</source>
        <translation>Startet verborgen im Benachrichtigungsfeld (sichtbar, wo es keines gibt).</translation>
    </message>
    <message>
        <source>horavia: %1
Try &apos;horavia --help&apos; for more information.
</source>
        <translation>horavia: %1
Weitere Informationen mit „horavia --help“.
</translation>
    </message>
    <message>
        <source>horavia: unexpected argument &apos;%1&apos;
Try &apos;horavia --help&apos; for more information.
</source>
        <translation>horavia: unerwartetes Argument „%1“
Weitere Informationen mit „horavia --help“.
</translation>
    </message>
</context>
<context>
    <name>SystemBusCall</name>
    <message>
        <source>no connection to the system bus</source>
        <translation>keine Verbindung zum Systembus</translation>
    </message>
</context>
<context>
    <name>TimeSync</name>
    <message>
        <source>The clock agrees with the time server</source>
        <translation>Die Uhr stimmt mit dem Zeitserver überein</translation>
    </message>
    <message>
        <source>The clock is %1 ahead of the time server</source>
        <translation>Die Uhr geht gegenüber dem Zeitserver %1 vor</translation>
    </message>
    <message>
        <source>The clock is %1 behind the time server</source>
        <translation>Die Uhr geht gegenüber dem Zeitserver %1 nach</translation>
    </message>
    <message>
        <source>%1; automatic time synchronisation keeps it right</source>
        <translation>%1; die automatische Zeitsynchronisation hält sie richtig</translation>
    </message>
    <message>
        <source>%1; automatic time synchronisation is on, so it was not set</source>
        <translation>%1; die automatische Zeitsynchronisation ist eingeschaltet, daher wurde sie nicht gestellt</translation>
    </message>
    <message>
        <source>Could not set the clock: the system&apos;s time service is not there</source>
        <translation>Die Uhr konnte nicht gestellt werden: Der Zeitdienst des Systems ist nicht vorhanden</translation>
    </message>
    <message>
        <source>Could not set the clock</source>
        <translation>Die Uhr konnte nicht gestellt werden</translation>
    </message>
    <message>
        <source>Could not set the clock: %1</source>
        <translation>Die Uhr konnte nicht gestellt werden: %1</translation>
    </message>
    <message>
        <source>The time server %1 was not found; check its name and the network</source>
        <translation>Der Zeitserver %1 wurde nicht gefunden; prüfen Sie seinen Namen und das Netzwerk</translation>
    </message>
    <message>
        <source>The time server %1 refused the connection</source>
        <translation>Der Zeitserver %1 hat die Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>No network route to the time server %1</source>
        <translation>Keine Netzwerkverbindung zum Zeitserver %1</translation>
    </message>
    <message>
        <source>Still asking %1 for the time...</source>
        <translation>Frage %1 weiterhin nach der Uhrzeit...</translation>
    </message>
    <message>
        <source>Still setting the clock; the system may be waiting for your password</source>
        <translation>Die Uhr wird noch gestellt; das System wartet womöglich auf Ihr Passwort</translation>
    </message>
    <message>
        <source>Waiting for your answer about setting the clock</source>
        <translation>Warte auf Ihre Antwort zum Stellen der Uhr</translation>
    </message>
    <message>
        <source>The time server &quot;%1&quot; named in the settings is not valid</source>
        <translation>Der in den Einstellungen genannte Zeitserver „%1“ ist ungültig</translation>
    </message>
    <message>
        <source>Asking %1 for the time...</source>
        <translation>Frage %1 nach der Uhrzeit...</translation>
    </message>
    <message>
        <source>No answer from the time server</source>
        <translation>Keine Antwort vom Zeitserver</translation>
    </message>
    <message>
        <source>The time server&apos;s answer was not usable</source>
        <translation>Die Antwort des Zeitservers war unbrauchbar</translation>
    </message>
    <message>
        <source>Set the Clock</source>
        <translation>Uhr stellen</translation>
    </message>
    <message>
        <source>The time server %1 gives %2.

Setting the clock to it moves it by %3. Set the clock?</source>
        <translation>Der Zeitserver %1 meldet %2.

Die Uhr danach zu stellen, verschiebt sie um %3. Uhr stellen?</translation>
    </message>
    <message>
        <source>The clock was not set</source>
        <translation>Die Uhr wurde nicht gestellt</translation>
    </message>
    <message>
        <source>Setting the clock; the system may ask for your password...</source>
        <translation>Die Uhr wird gestellt; das System fragt womöglich nach Ihrem Passwort...</translation>
    </message>
    <message>
        <source>Clock adjusted by %1 from %2</source>
        <translation>Uhr um %1 nach %2 gestellt</translation>
    </message>
    <message>
        <source>Could not set the clock: no permission</source>
        <translation>Die Uhr konnte nicht gestellt werden: keine Berechtigung</translation>
    </message>
    <message>
        <source>The clock was not set: the password prompt was cancelled</source>
        <translation>Die Uhr wurde nicht gestellt: Die Passwortabfrage wurde abgebrochen</translation>
    </message>
    <message>
        <source>Could not set the clock: automatic time synchronisation is on</source>
        <translation>Die Uhr konnte nicht gestellt werden: Die automatische Zeitsynchronisation ist eingeschaltet</translation>
    </message>
</context>
<context>
    <name>TimeTipWindow</name>
    <message>
        <source>Horavia Tips</source>
        <translation>Horavia-Hinweis</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>A&amp;djust Date/Time...</source>
        <translation>&amp;Datum/Uhrzeit einstellen...</translation>
    </message>
    <message>
        <source>Adjust From &amp;Internet</source>
        <translation>Über das &amp;Internet stellen</translation>
    </message>
    <message>
        <source>Alarm &amp;Timer</source>
        <translation>W&amp;ecker</translation>
    </message>
    <message>
        <source>&amp;Calendar...</source>
        <translation>&amp;Kalender...</translation>
    </message>
    <message>
        <source>Set &amp;User Clock...</source>
        <translation>Welt&amp;uhren einrichten...</translation>
    </message>
    <message>
        <source>Start at &amp;Login</source>
        <translation>Bei &amp;Anmeldung starten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Horavia Home &amp;Page</source>
        <translation>Horavia-&amp;Homepage</translation>
    </message>
    <message>
        <source>&amp;About Horavia...</source>
        <translation>Ü&amp;ber Horavia...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
</TS>
