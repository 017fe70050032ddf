<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutDialog</name>
    <message>
        <source> About Horavia</source>
        <translation> Acerca de Horavia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Mail:</source>
        <translation>Correo:</translation>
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
        <translation>Nueva alarma</translation>
    </message>
    <message>
        <source>All 20 alarm slots are in use. Delete an alarm first.</source>
        <translation>Los 20 espacios para alarmas están ocupados. Elimine primero una alarma.</translation>
    </message>
    <message>
        <source>The alarm could not be saved</source>
        <translation>No se pudo guardar la alarma</translation>
    </message>
    <message>
        <source>The alarm could not be deleted</source>
        <translation>No se pudo eliminar la alarma</translation>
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
        <translation> Alarma</translation>
    </message>
    <message>
        <source>Set Time And Day</source>
        <translation>Hora y día</translation>
    </message>
    <message>
        <source>Select Day</source>
        <translation>Seleccionar días</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>dom</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mié</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sáb</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>More Event</source>
        <translation>Más eventos</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Hora</translation>
    </message>
    <message>
        <source>Today O&amp;nly</source>
        <translation>&amp;Solo hoy</translation>
    </message>
    <message>
        <source>&amp;Every Day</source>
        <translation>&amp;Todos los días</translation>
    </message>
    <message>
        <source>Se&amp;lected Days</source>
        <translation>&amp;Días seleccionados</translation>
    </message>
    <message>
        <source>&amp;Message</source>
        <translation>&amp;Mensaje</translation>
    </message>
    <message>
        <source>&amp;Audible Alarm</source>
        <translation>Alarma s&amp;onora</translation>
    </message>
    <message>
        <source>&amp;System Sound (Default)</source>
        <translation>Sonido del s&amp;istema (predeterminado)</translation>
    </message>
    <message>
        <source>&amp;Wav File</source>
        <translation>Archivo &amp;WAV</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Archivo de sonido</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Examinar</translation>
    </message>
    <message>
        <source>Browse for a sound file</source>
        <translation>Elegir un archivo de sonido</translation>
    </message>
    <message>
        <source>&amp;Run Program </source>
        <translation>Ejecutar &amp;programa </translation>
    </message>
    <message>
        <source>E&amp;xe File</source>
        <translation>Archivo e&amp;jecutable</translation>
    </message>
    <message>
        <source>Br&amp;owse</source>
        <translation>E&amp;xaminar</translation>
    </message>
    <message>
        <source>Browse for a program</source>
        <translation>Elegir un programa</translation>
    </message>
    <message>
        <source>Close Com&amp;puter</source>
        <translation>Apa&amp;gar el equipo</translation>
    </message>
    <message>
        <source>Repeat sound &amp;until answered</source>
        <translation>&amp;Repetir el sonido hasta que se responda</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>AlarmMenu</name>
    <message>
        <source>Alarm %1</source>
        <translation>Alarma %1</translation>
    </message>
    <message>
        <source>%1 (snoozed until %2)</source>
        <translation>%1 (pospuesta hasta las %2)</translation>
    </message>
</context>
<context>
    <name>AlarmNotice</name>
    <message>
        <source> Message</source>
        <translation> Mensaje</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>No se pudo iniciar el programa: %1</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>&amp;Modificar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Snooze length</source>
        <translation>Tiempo de aplazamiento</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Posponer</translation>
    </message>
</context>
<context>
    <name>AlarmRinger</name>
    <message>
        <source>The alarm could not be snoozed: %1</source>
        <translation>No se pudo posponer la alarma: %1</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>No se pudo iniciar el programa: %1</translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
</context>
<context>
    <name>CalendarWindow</name>
    <message>
        <source> Calendar</source>
        <translation> Calendario</translation>
    </message>
    <message>
        <source>Get Week</source>
        <translation>Ver semana</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Día de la semana</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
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
        <translation>No se encontró %1</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 no existe</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 es una carpeta</translation>
    </message>
    <message>
        <source>%1 may not be run (no permission)</source>
        <translation>%1 no se puede ejecutar (sin permiso)</translation>
    </message>
    <message>
        <source>the command line names no program</source>
        <translation>la línea de órdenes no indica ningún programa</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Wav File (*.wav)</source>
        <translation>Archivos WAV (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Programas (*)</translation>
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
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Adjust</source>
        <translation>A&amp;justar</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Alarmas</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ciudades</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read. Until it can, Horavia shows its built-in clocks, rings no alarm and changes nothing in it.</source>
        <translation>No se puede leer el archivo de configuración %1. Mientras no se pueda, Horavia muestra sus relojes predeterminados, no hace sonar ninguna alarma y no cambia nada en él.</translation>
    </message>
    <message>
        <source>The world clocks could not be saved in %1.
%2</source>
        <translation>No se pudieron guardar los relojes mundiales en %1.
%2</translation>
    </message>
    <message>
        <source>Horavia could not be set to start at login.
%1</source>
        <translation>No se pudo configurar Horavia para que se inicie al iniciar sesión.
%1</translation>
    </message>
    <message>
        <source>Horavia could not be kept from starting at login.
%1</source>
        <translation>No se pudo impedir que Horavia se inicie al iniciar sesión.
%1</translation>
    </message>
    <message>
        <source>&amp;Alarm Timer</source>
        <translation>&amp;Alarmas</translation>
    </message>
    <message>
        <source>E&amp;xit  </source>
        <translation>&amp;Salir  </translation>
    </message>
    <message>
        <source>Adjust &amp;Date/Time...</source>
        <translation>Ajustar &amp;fecha y hora...</translation>
    </message>
    <message>
        <source>Adjust From &amp;Internet</source>
        <translation>Ajustar desde &amp;Internet</translation>
    </message>
    <message>
        <source>&amp;New Alarm...</source>
        <translation>&amp;Nueva alarma...</translation>
    </message>
    <message>
        <source>&amp;Calendar...</source>
        <translation>&amp;Calendario...</translation>
    </message>
    <message>
        <source>Set &amp;User Clock...</source>
        <translation>Configurar relojes &amp;mundiales...</translation>
    </message>
    <message>
        <source>Start at &amp;Login</source>
        <translation>Iniciar al iniciar &amp;sesión</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Horavia &amp;Home Page</source>
        <translation>&amp;Página web de Horavia</translation>
    </message>
    <message>
        <source>&amp;About Horavia...</source>
        <translation>&amp;Acerca de Horavia...</translation>
    </message>
</context>
<context>
    <name>MissedAlarmsDialog</name>
    <message>
        <source>Missed Alarms</source>
        <translation>Alarmas perdidas</translation>
    </message>
    <message>
        <source>These alarms came due while Horavia could not ring them:</source>
        <translation>Estas alarmas vencieron cuando Horavia no podía hacerlas sonar:</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>NextAlarm</name>
    <message>
        <source>Next alarm: %1 %2</source>
        <comment>weekday, time</comment>
        <translation>Próxima alarma: %1 %2</translation>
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
        <translation> Configurar relojes mundiales (elija una ciudad de la lista)</translation>
    </message>
    <message>
        <source>Clock &amp;1</source>
        <translation>Reloj &amp;1</translation>
    </message>
    <message>
        <source>Clock &amp;2</source>
        <translation>Reloj &amp;2</translation>
    </message>
    <message>
        <source>Clock &amp;3</source>
        <translation>Reloj &amp;3</translation>
    </message>
    <message>
        <source>Clock &amp;4</source>
        <translation>Reloj &amp;4</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Valores predeterminados</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings file %1 cannot be read</source>
        <translation>No se puede leer el archivo de configuración %1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
</context>
<context>
    <name>ShutdownCountdown</name>
    <message>
        <source> Shut Down</source>
        <translation> Apagar</translation>
    </message>
    <message>
        <source>The computer will shut down in 60 seconds.</source>
        <translation>El equipo se apagará en 60 segundos.</translation>
    </message>
    <message>
        <source>Shutting down...</source>
        <translation>Apagando...</translation>
    </message>
    <message>
        <source>The computer was not shut down: you are not allowed to switch it off.</source>
        <translation>El equipo no se apagó: no tiene permiso para apagarlo.</translation>
    </message>
    <message>
        <source>The computer was not shut down: the system&apos;s power service is not there.</source>
        <translation>El equipo no se apagó: el servicio de energía del sistema no está disponible.</translation>
    </message>
    <message>
        <source>The computer was not shut down.</source>
        <translation>El equipo no se apagó.</translation>
    </message>
    <message>
        <source>The computer was not shut down: %1</source>
        <translation>El equipo no se apagó: %1</translation>
    </message>
    <message>
        <source>The computer will shut down in 1 second.</source>
        <translation>El equipo se apagará en 1 segundo.</translation>
    </message>
    <message numerus="yes">
        <source>The computer will shut down in %n seconds.</source>
        <translation>
            <numerusform>El equipo se apagará en %n segundo.</numerusform>
            <numerusform>El equipo se apagará en %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>&amp;Shut Down Now</source>
        <translation>&amp;Apagar ahora</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>StartAtLoginOffer</name>
    <message>
        <source>Alarms ring only while Horavia runs. Start it at login?</source>
        <translation>Las alarmas solo suenan mientras Horavia está en ejecución. ¿Iniciarlo al iniciar sesión?</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>Local time, four world clocks and alarms in the notification area.</source>
        <translation>Hora local, cuatro relojes mundiales y alarmas en el área de notificación.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la información de la versión.</translation>
    </message>
    <message>
        <source>Starts hidden in the notification area (shown where there is none).</source>
        <translation>Se inicia oculto en el área de notificación (visible si no la hay).</translation>
    </message>
    <message>
        <source>horavia: %1
Try &apos;horavia --help&apos; for more information.
</source>
        <translation>horavia: %1
Pruebe «horavia --help» para más información.
</translation>
    </message>
    <message>
        <source>horavia: unexpected argument &apos;%1&apos;
Try &apos;horavia --help&apos; for more information.
</source>
        <translation>horavia: argumento inesperado «%1»
Pruebe «horavia --help» para más información.
</translation>
    </message>
</context>
<context>
    <name>SystemBusCall</name>
    <message>
        <source>no connection to the system bus</source>
        <translation>no hay conexión con el bus del sistema</translation>
    </message>
</context>
<context>
    <name>TimeSync</name>
    <message>
        <source>The clock agrees with the time server</source>
        <translation>El reloj coincide con el servidor de hora</translation>
    </message>
    <message>
        <source>The clock is %1 ahead of the time server</source>
        <translation>El reloj va %1 adelantado respecto al servidor de hora</translation>
    </message>
    <message>
        <source>The clock is %1 behind the time server</source>
        <translation>El reloj va %1 atrasado respecto al servidor de hora</translation>
    </message>
    <message>
        <source>%1; automatic time synchronisation keeps it right</source>
        <translation>%1; la sincronización automática de la hora lo mantiene en hora</translation>
    </message>
    <message>
        <source>%1; automatic time synchronisation is on, so it was not set</source>
        <translation>%1; la sincronización automática de la hora está activada, así que no se ajustó</translation>
    </message>
    <message>
        <source>Could not set the clock: the system&apos;s time service is not there</source>
        <translation>No se pudo ajustar el reloj: el servicio de hora del sistema no está disponible</translation>
    </message>
    <message>
        <source>Could not set the clock</source>
        <translation>No se pudo ajustar el reloj</translation>
    </message>
    <message>
        <source>Could not set the clock: %1</source>
        <translation>No se pudo ajustar el reloj: %1</translation>
    </message>
    <message>
        <source>The time server %1 was not found; check its name and the network</source>
        <translation>No se encontró el servidor de hora %1; compruebe su nombre y la red</translation>
    </message>
    <message>
        <source>The time server %1 refused the connection</source>
        <translation>El servidor de hora %1 rechazó la conexión</translation>
    </message>
    <message>
        <source>No network route to the time server %1</source>
        <translation>No hay ruta de red hasta el servidor de hora %1</translation>
    </message>
    <message>
        <source>Still asking %1 for the time...</source>
        <translation>Todavía consultando la hora a %1...</translation>
    </message>
    <message>
        <source>Still setting the clock; the system may be waiting for your password</source>
        <translation>Todavía ajustando el reloj; puede que el sistema esté esperando su contraseña</translation>
    </message>
    <message>
        <source>Waiting for your answer about setting the clock</source>
        <translation>Esperando su respuesta sobre el ajuste del reloj</translation>
    </message>
    <message>
        <source>The time server &quot;%1&quot; named in the settings is not valid</source>
        <translation>El servidor de hora «%1» indicado en la configuración no es válido</translation>
    </message>
    <message>
        <source>Asking %1 for the time...</source>
        <translation>Consultando la hora a %1...</translation>
    </message>
    <message>
        <source>No answer from the time server</source>
        <translation>No hay respuesta del servidor de hora</translation>
    </message>
    <message>
        <source>The time server&apos;s answer was not usable</source>
        <translation>La respuesta del servidor de hora no se pudo usar</translation>
    </message>
    <message>
        <source>Set the Clock</source>
        <translation>Ajustar el reloj</translation>
    </message>
    <message>
        <source>The time server %1 gives %2.

Setting the clock to it moves it by %3. Set the clock?</source>
        <translation>El servidor de hora %1 indica %2.

Ajustar el reloj a esa hora lo mueve %3. ¿Ajustar el reloj?</translation>
    </message>
    <message>
        <source>The clock was not set</source>
        <translation>El reloj no se ajustó</translation>
    </message>
    <message>
        <source>Setting the clock; the system may ask for your password...</source>
        <translation>Ajustando el reloj; puede que el sistema le pida su contraseña...</translation>
    </message>
    <message>
        <source>Clock adjusted by %1 from %2</source>
        <translation>Reloj ajustado %1 según %2</translation>
    </message>
    <message>
        <source>Could not set the clock: no permission</source>
        <translation>No se pudo ajustar el reloj: sin permiso</translation>
    </message>
    <message>
        <source>The clock was not set: the password prompt was cancelled</source>
        <translation>El reloj no se ajustó: se canceló la solicitud de contraseña</translation>
    </message>
    <message>
        <source>Could not set the clock: automatic time synchronisation is on</source>
        <translation>No se pudo ajustar el reloj: la sincronización automática de la hora está activada</translation>
    </message>
</context>
<context>
    <name>TimeTipWindow</name>
    <message>
        <source>Horavia Tips</source>
        <translation>Aviso de Horavia</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>A&amp;djust Date/Time...</source>
        <translation>Ajustar &amp;fecha y hora...</translation>
    </message>
    <message>
        <source>Adjust From &amp;Internet</source>
        <translation>Ajustar desde &amp;Internet</translation>
    </message>
    <message>
        <source>Alarm &amp;Timer</source>
        <translation>&amp;Alarmas</translation>
    </message>
    <message>
        <source>&amp;Calendar...</source>
        <translation>&amp;Calendario...</translation>
    </message>
    <message>
        <source>Set &amp;User Clock...</source>
        <translation>Configurar relojes &amp;mundiales...</translation>
    </message>
    <message>
        <source>Start at &amp;Login</source>
        <translation>Iniciar al iniciar &amp;sesión</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Horavia Home &amp;Page</source>
        <translation>&amp;Página web de Horavia</translation>
    </message>
    <message>
        <source>&amp;About Horavia...</source>
        <translation>&amp;Acerca de Horavia...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
</TS>
