<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <source> About Horavia</source>
        <translation> À propos de Horavia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Mail:</source>
        <translation>Courriel&#xa0;: </translation>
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
        <translation>Nouvelle alarme</translation>
    </message>
    <message>
        <source>All 20 alarm slots are in use. Delete an alarm first.</source>
        <translation>Les 20 emplacements d’alarme sont tous occupés. Supprimez d’abord une alarme.</translation>
    </message>
    <message>
        <source>The alarm could not be saved</source>
        <translation>L’alarme n’a pas pu être enregistrée</translation>
    </message>
    <message>
        <source>The alarm could not be deleted</source>
        <translation>L’alarme n’a pas pu être supprimée</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>AlarmEditor</name>
    <message>
        <source> Alarm</source>
        <translation> Alarme</translation>
    </message>
    <message>
        <source>Set Time And Day</source>
        <translation>Heure et jour</translation>
    </message>
    <message>
        <source>Select Day</source>
        <translation>Choisir les jours</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>dim.</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>lun.</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mer.</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>jeu.</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ven.</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sam.</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>More Event</source>
        <translation>Autres événements</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Heure</translation>
    </message>
    <message>
        <source>Today O&amp;nly</source>
        <translation>Au&amp;jourd’hui seulement</translation>
    </message>
    <message>
        <source>&amp;Every Day</source>
        <translation>&amp;Tous les jours</translation>
    </message>
    <message>
        <source>Se&amp;lected Days</source>
        <translation>Jours &amp;choisis</translation>
    </message>
    <message>
        <source>&amp;Message</source>
        <translation>&amp;Message</translation>
    </message>
    <message>
        <source>&amp;Audible Alarm</source>
        <translation>&amp;Alarme sonore</translation>
    </message>
    <message>
        <source>&amp;System Sound (Default)</source>
        <translation>Son du s&amp;ystème (par défaut)</translation>
    </message>
    <message>
        <source>&amp;Wav File</source>
        <translation>Fichier &amp;WAV</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Fichier son</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Parcourir</translation>
    </message>
    <message>
        <source>Browse for a sound file</source>
        <translation>Choisir un fichier son</translation>
    </message>
    <message>
        <source>&amp;Run Program </source>
        <translation>&amp;Lancer un programme </translation>
    </message>
    <message>
        <source>E&amp;xe File</source>
        <translation>Fichier e&amp;xécutable</translation>
    </message>
    <message>
        <source>Br&amp;owse</source>
        <translation>Parco&amp;urir</translation>
    </message>
    <message>
        <source>Browse for a program</source>
        <translation>Choisir un programme</translation>
    </message>
    <message>
        <source>Close Com&amp;puter</source>
        <translation>Éteindre l’&amp;ordinateur</translation>
    </message>
    <message>
        <source>Repeat sound &amp;until answered</source>
        <translation>&amp;Répéter le son jusqu’à une réponse</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>AlarmMenu</name>
    <message>
        <source>Alarm %1</source>
        <translation>Alarme %1</translation>
    </message>
    <message>
        <source>%1 (snoozed until %2)</source>
        <translation>%1 (reportée jusqu’à %2)</translation>
    </message>
</context>
<context>
    <name>AlarmNotice</name>
    <message>
        <source> Message</source>
        <translation> Message</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>Le programme n’a pas pu être lancé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Accepter</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Snooze length</source>
        <translation>Durée de la répétition</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Répéter</translation>
    </message>
</context>
<context>
    <name>AlarmRinger</name>
    <message>
        <source>The alarm could not be snoozed: %1</source>
        <translation>L’alarme n’a pas pu être reportée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>Le programme n’a pas pu être lancé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
</context>
<context>
    <name>CalendarWindow</name>
    <message>
        <source> Calendar</source>
        <translation> Calendrier</translation>
    </message>
    <message>
        <source>Get Week</source>
        <translation>Numéro de semaine</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Jour de la semaine</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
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
        <translation>%1,%2&#xa0;s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1&#xa0;min %2&#xa0;s</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1&#xa0;h %2&#xa0;min</translation>
    </message>
</context>
<context>
    <name>DetachedProcessLauncher</name>
    <message>
        <source>%1 was not found</source>
        <translation>%1 est introuvable</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 n’existe pas</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 est un dossier</translation>
    </message>
    <message>
        <source>%1 may not be run (no permission)</source>
        <translation>%1 ne peut pas être exécuté (permission refusée)</translation>
    </message>
    <message>
        <source>the command line names no program</source>
        <translation>la ligne de commande ne nomme aucun programme</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Wav File (*.wav)</source>
        <translation>Fichiers WAV (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Programmes (*)</translation>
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
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Adjust</source>
        <translation>&amp;Réglage</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Régler</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Villes</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read. Until it can, Horavia shows its built-in clocks, rings no alarm and changes nothing in it.</source>
        <translation>Le fichier de configuration %1 ne peut pas être lu. Tant qu’il reste illisible, Horavia affiche ses horloges par défaut, ne déclenche aucune alarme et ne le modifie pas.</translation>
    </message>
    <message>
        <source>The world clocks could not be saved in %1.
%2</source>
        <translation>Les horloges n’ont pas pu être enregistrées dans %1.
%2</translation>
    </message>
    <message>
        <source>Horavia could not be set to start at login.
%1</source>
        <translation>Horavia n’a pas pu être configuré pour se lancer à l’ouverture de session.
%1</translation>
    </message>
    <message>
        <source>Horavia could not be kept from starting at login.
%1</source>
        <translation>Le lancement de Horavia à l’ouverture de session n’a pas pu être désactivé.
%1</translation>
    </message>
    <message>
        <source>&amp;Alarm Timer</source>
        <translation>&amp;Alarmes</translation>
    </message>
    <message>
        <source>E&amp;xit  </source>
        <translation>&amp;Quitter  </translation>
    </message>
    <message>
        <source>Adjust &amp;Date/Time...</source>
        <translation>Régler la &amp;date et l’heure...</translation>
    </message>
    <message>
        <source>Adjust From &amp;Internet</source>
        <translation>Régler depuis &amp;Internet</translation>
    </message>
    <message>
        <source>&amp;New Alarm...</source>
        <translation>&amp;Nouvelle alarme...</translation>
    </message>
    <message>
        <source>&amp;Calendar...</source>
        <translation>&amp;Calendrier...</translation>
    </message>
    <message>
        <source>Set &amp;User Clock...</source>
        <translation>Configurer les &amp;horloges...</translation>
    </message>
    <message>
        <source>Start at &amp;Login</source>
        <translation>Lancer à l’&amp;ouverture de session</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Horavia &amp;Home Page</source>
        <translation>Site &amp;web de Horavia</translation>
    </message>
    <message>
        <source>&amp;About Horavia...</source>
        <translation>À &amp;propos de Horavia...</translation>
    </message>
</context>
<context>
    <name>MissedAlarmsDialog</name>
    <message>
        <source>Missed Alarms</source>
        <translation>Alarmes manquées</translation>
    </message>
    <message>
        <source>These alarms came due while Horavia could not ring them:</source>
        <translation>Ces alarmes sont arrivées à échéance alors que Horavia ne pouvait pas sonner&#xa0;:</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>NextAlarm</name>
    <message>
        <source>Next alarm: %1 %2</source>
        <comment>weekday, time</comment>
        <translation>Prochaine alarme&#xa0;: %1 %2</translation>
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
        <translation> Configurer les horloges (choisir une ville dans la liste)</translation>
    </message>
    <message>
        <source>Clock &amp;1</source>
        <translation>Horloge &amp;1</translation>
    </message>
    <message>
        <source>Clock &amp;2</source>
        <translation>Horloge &amp;2</translation>
    </message>
    <message>
        <source>Clock &amp;3</source>
        <translation>Horloge &amp;3</translation>
    </message>
    <message>
        <source>Clock &amp;4</source>
        <translation>Horloge &amp;4</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Valeurs par défaut</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings file %1 cannot be read</source>
        <translation>Le fichier de configuration %1 ne peut pas être lu</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made</source>
        <translation>Le dossier %1 ne peut pas être créé</translation>
    </message>
</context>
<context>
    <name>ShutdownCountdown</name>
    <message>
        <source> Shut Down</source>
        <translation> Éteindre</translation>
    </message>
    <message>
        <source>The computer will shut down in 60 seconds.</source>
        <translation>L’ordinateur va s’éteindre dans 60 secondes.</translation>
    </message>
    <message>
        <source>Shutting down...</source>
        <translation>Extinction en cours...</translation>
    </message>
    <message>
        <source>The computer was not shut down: you are not allowed to switch it off.</source>
        <translation>L’ordinateur n’a pas été éteint&#xa0;: vous n’avez pas le droit de l’éteindre.</translation>
    </message>
    <message>
        <source>The computer was not shut down: the system&apos;s power service is not there.</source>
        <translation>L’ordinateur n’a pas été éteint&#xa0;: le service d’alimentation du système est absent.</translation>
    </message>
    <message>
        <source>The computer was not shut down.</source>
        <translation>L’ordinateur n’a pas été éteint.</translation>
    </message>
    <message>
        <source>The computer was not shut down: %1</source>
        <translation>L’ordinateur n’a pas été éteint&#xa0;: %1</translation>
    </message>
    <message>
        <source>The computer will shut down in 1 second.</source>
        <translation>L’ordinateur va s’éteindre dans 1 seconde.</translation>
    </message>
    <message numerus="yes">
        <source>The computer will shut down in %n seconds.</source>
        <translation>
            <numerusform>L’ordinateur va s’éteindre dans %n seconde.</numerusform>
            <numerusform>L’ordinateur va s’éteindre dans %n secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>&amp;Shut Down Now</source>
        <translation>Éteindre &amp;maintenant</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>StartAtLoginOffer</name>
    <message>
        <source>Alarms ring only while Horavia runs. Start it at login?</source>
        <translation>Les alarmes ne sonnent que lorsque Horavia est lancé. Le lancer à l’ouverture de session&#xa0;?</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>Local time, four world clocks and alarms in the notification area.</source>
        <translation>Heure locale, quatre horloges mondiales et des alarmes dans la zone de notification.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche les informations de version.</translation>
    </message>
    <message>
        <source>Starts hidden in the notification area (shown where there is none).</source>
        <translation>Démarre caché dans la zone de notification (affiché s’il n’y en a pas).</translation>
    </message>
    <message>
        <source>horavia: %1
Try &apos;horavia --help&apos; for more information.
</source>
        <translation>horavia&#xa0;: %1
Essayez «&#xa0;horavia --help&#xa0;» pour plus d’informations.
</translation>
    </message>
    <message>
        <source>horavia: unexpected argument &apos;%1&apos;
Try &apos;horavia --help&apos; for more information.
</source>
        <translation>horavia&#xa0;: argument inattendu «&#xa0;%1&#xa0;»
Essayez «&#xa0;horavia --help&#xa0;» pour plus d’informations.
</translation>
    </message>
</context>
<context>
    <name>SystemBusCall</name>
    <message>
        <source>no connection to the system bus</source>
        <translation>aucune connexion au bus système</translation>
    </message>
</context>
<context>
    <name>TimeSync</name>
    <message>
        <source>The clock agrees with the time server</source>
        <translation>L’horloge est à l’heure du serveur de temps</translation>
    </message>
    <message>
        <source>The clock is %1 ahead of the time server</source>
        <translation>L’horloge avance de %1 sur le serveur de temps</translation>
    </message>
    <message>
        <source>The clock is %1 behind the time server</source>
        <translation>L’horloge retarde de %1 sur le serveur de temps</translation>
    </message>
    <message>
        <source>%1; automatic time synchronisation keeps it right</source>
        <translation>%1&#xa0;; la synchronisation automatique de l’heure la maintient à l’heure</translation>
    </message>
    <message>
        <source>%1; automatic time synchronisation is on, so it was not set</source>
        <translation>%1&#xa0;; la synchronisation automatique de l’heure est active, elle n’a donc pas été réglée</translation>
    </message>
    <message>
        <source>Could not set the clock: the system&apos;s time service is not there</source>
        <translation>Impossible de régler l’horloge&#xa0;: le service de l’heure du système est absent</translation>
    </message>
    <message>
        <source>Could not set the clock</source>
        <translation>Impossible de régler l’horloge</translation>
    </message>
    <message>
        <source>Could not set the clock: %1</source>
        <translation>Impossible de régler l’horloge&#xa0;: %1</translation>
    </message>
    <message>
        <source>The time server %1 was not found; check its name and the network</source>
        <translation>Le serveur de temps %1 est introuvable&#xa0;; vérifiez son nom et le réseau</translation>
    </message>
    <message>
        <source>The time server %1 refused the connection</source>
        <translation>Le serveur de temps %1 a refusé la connexion</translation>
    </message>
    <message>
        <source>No network route to the time server %1</source>
        <translation>Aucune route réseau vers le serveur de temps %1</translation>
    </message>
    <message>
        <source>Still asking %1 for the time...</source>
        <translation>Toujours en attente de l’heure de %1...</translation>
    </message>
    <message>
        <source>Still setting the clock; the system may be waiting for your password</source>
        <translation>Réglage de l’horloge toujours en cours&#xa0;; le système attend peut-être votre mot de passe</translation>
    </message>
    <message>
        <source>Waiting for your answer about setting the clock</source>
        <translation>En attente de votre réponse pour régler l’horloge</translation>
    </message>
    <message>
        <source>The time server &quot;%1&quot; named in the settings is not valid</source>
        <translation>Le serveur de temps «&#xa0;%1&#xa0;» indiqué dans la configuration n’est pas valide</translation>
    </message>
    <message>
        <source>Asking %1 for the time...</source>
        <translation>Demande de l’heure à %1...</translation>
    </message>
    <message>
        <source>No answer from the time server</source>
        <translation>Aucune réponse du serveur de temps</translation>
    </message>
    <message>
        <source>The time server&apos;s answer was not usable</source>
        <translation>La réponse du serveur de temps est inutilisable</translation>
    </message>
    <message>
        <source>Set the Clock</source>
        <translation>Régler l’horloge</translation>
    </message>
    <message>
        <source>The time server %1 gives %2.

Setting the clock to it moves it by %3. Set the clock?</source>
        <translation>Le serveur de temps %1 donne %2.

Régler l’horloge sur cette heure la décale de %3. Régler l’horloge&#xa0;?</translation>
    </message>
    <message>
        <source>The clock was not set</source>
        <translation>L’horloge n’a pas été réglée</translation>
    </message>
    <message>
        <source>Setting the clock; the system may ask for your password...</source>
        <translation>Réglage de l’horloge&#xa0;; le système peut vous demander votre mot de passe...</translation>
    </message>
    <message>
        <source>Clock adjusted by %1 from %2</source>
        <translation>Horloge réglée de %1 d’après %2</translation>
    </message>
    <message>
        <source>Could not set the clock: no permission</source>
        <translation>Impossible de régler l’horloge&#xa0;: permission refusée</translation>
    </message>
    <message>
        <source>The clock was not set: the password prompt was cancelled</source>
        <translation>L’horloge n’a pas été réglée&#xa0;: la demande de mot de passe a été annulée</translation>
    </message>
    <message>
        <source>Could not set the clock: automatic time synchronisation is on</source>
        <translation>Impossible de régler l’horloge&#xa0;: la synchronisation automatique de l’heure est active</translation>
    </message>
</context>
<context>
    <name>TimeTipWindow</name>
    <message>
        <source>Horavia Tips</source>
        <translation>Astuce Horavia</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>A&amp;djust Date/Time...</source>
        <translation>Régler la &amp;date et l’heure...</translation>
    </message>
    <message>
        <source>Adjust From &amp;Internet</source>
        <translation>Régler depuis &amp;Internet</translation>
    </message>
    <message>
        <source>Alarm &amp;Timer</source>
        <translation>&amp;Alarmes</translation>
    </message>
    <message>
        <source>&amp;Calendar...</source>
        <translation>&amp;Calendrier...</translation>
    </message>
    <message>
        <source>Set &amp;User Clock...</source>
        <translation>Configurer les &amp;horloges...</translation>
    </message>
    <message>
        <source>Start at &amp;Login</source>
        <translation>Lancer à l’&amp;ouverture de session</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Horavia Home &amp;Page</source>
        <translation>Site &amp;web de Horavia</translation>
    </message>
    <message>
        <source>&amp;About Horavia...</source>
        <translation>À &amp;propos de Horavia...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
</TS>
