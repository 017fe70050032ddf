<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source> About Horavia</source>
        <translation> 关于 Horavia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Mail:</source>
        <translation>邮箱：</translation>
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
        <translation>新建闹钟</translation>
    </message>
    <message>
        <source>All 20 alarm slots are in use. Delete an alarm first.</source>
        <translation>20 个闹钟位置已全部占用。请先删除一个闹钟。</translation>
    </message>
    <message>
        <source>The alarm could not be saved</source>
        <translation>无法保存闹钟</translation>
    </message>
    <message>
        <source>The alarm could not be deleted</source>
        <translation>无法删除闹钟</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>AlarmEditor</name>
    <message>
        <source> Alarm</source>
        <translation> 闹钟</translation>
    </message>
    <message>
        <source>Set Time And Day</source>
        <translation>设置时间和日期</translation>
    </message>
    <message>
        <source>Select Day</source>
        <translation>选择日子</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>周日</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>周一</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>周二</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>周三</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>周四</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>周五</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>周六</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>More Event</source>
        <translation>更多事件</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>时间(&amp;T)</translation>
    </message>
    <message>
        <source>Today O&amp;nly</source>
        <translation>仅今天(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Every Day</source>
        <translation>每天(&amp;E)</translation>
    </message>
    <message>
        <source>Se&amp;lected Days</source>
        <translation>选定的日子(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Message</source>
        <translation>消息(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Audible Alarm</source>
        <translation>声音提醒(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;System Sound (Default)</source>
        <translation>系统声音（默认）(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Wav File</source>
        <translation>WAV 文件(&amp;W)</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>声音文件</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>浏览(&amp;B)</translation>
    </message>
    <message>
        <source>Browse for a sound file</source>
        <translation>浏览声音文件</translation>
    </message>
    <message>
        <source>&amp;Run Program </source>
        <translation>运行程序(&amp;R) </translation>
    </message>
    <message>
        <source>E&amp;xe File</source>
        <translation>可执行文件(&amp;X)</translation>
    </message>
    <message>
        <source>Br&amp;owse</source>
        <translation>浏览(&amp;O)</translation>
    </message>
    <message>
        <source>Browse for a program</source>
        <translation>浏览程序</translation>
    </message>
    <message>
        <source>Close Com&amp;puter</source>
        <translation>关闭计算机(&amp;P)</translation>
    </message>
    <message>
        <source>Repeat sound &amp;until answered</source>
        <translation>重复播放声音直到响应(&amp;U)</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>确定(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>AlarmMenu</name>
    <message>
        <source>Alarm %1</source>
        <translation>闹钟 %1</translation>
    </message>
    <message>
        <source>%1 (snoozed until %2)</source>
        <translation>%1（已推迟到 %2）</translation>
    </message>
</context>
<context>
    <name>AlarmNotice</name>
    <message>
        <source> Message</source>
        <translation> 消息</translation>
    </message>
    <message>
        <source> min</source>
        <translation> 分钟</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>无法启动程序：%1</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>确认(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>修改(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Snooze length</source>
        <translation>稍后提醒时长</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>稍后提醒(&amp;S)</translation>
    </message>
</context>
<context>
    <name>AlarmRinger</name>
    <message>
        <source>The alarm could not be snoozed: %1</source>
        <translation>无法推迟闹钟：%1</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>无法启动程序：%1</translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
</context>
<context>
    <name>CalendarWindow</name>
    <message>
        <source> Calendar</source>
        <translation> 日历</translation>
    </message>
    <message>
        <source>Get Week</source>
        <translation>查看周数</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>ClockPanels</name>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1，%2，%3</translation>
    </message>
</context>
<context>
    <name>ClockStep</name>
    <message>
        <source>%1.%2 s</source>
        <comment>seconds and tenths</comment>
        <translation>%1.%2 秒</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 分 %2 秒</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 小时 %2 分</translation>
    </message>
</context>
<context>
    <name>DetachedProcessLauncher</name>
    <message>
        <source>%1 was not found</source>
        <translation>找不到 %1</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 不存在</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 是一个文件夹</translation>
    </message>
    <message>
        <source>%1 may not be run (no permission)</source>
        <translation>%1 无法运行（没有权限）</translation>
    </message>
    <message>
        <source>the command line names no program</source>
        <translation>命令行中没有指定程序</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Wav File (*.wav)</source>
        <translation>WAV 文件 (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>程序 (*)</translation>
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
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Adjust</source>
        <translation>调整(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>调整</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>闹钟</translation>
    </message>
    <message>
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read. Until it can, Horavia shows its built-in clocks, rings no alarm and changes nothing in it.</source>
        <translation>无法读取设置文件 %1。在能够读取之前，Horavia 只显示内置的时钟，不会响起任何闹钟，也不会修改该文件。</translation>
    </message>
    <message>
        <source>The world clocks could not be saved in %1.
%2</source>
        <translation>无法将世界时钟保存到 %1。
%2</translation>
    </message>
    <message>
        <source>Horavia could not be set to start at login.
%1</source>
        <translation>无法将 Horavia 设置为登录时启动。
%1</translation>
    </message>
    <message>
        <source>Horavia could not be kept from starting at login.
%1</source>
        <translation>无法取消 Horavia 的登录时启动。
%1</translation>
    </message>
    <message>
        <source>&amp;Alarm Timer</source>
        <translation>闹钟(&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xit  </source>
        <translation>退出(&amp;X)  </translation>
    </message>
    <message>
        <source>Adjust &amp;Date/Time...</source>
        <translation>调整日期/时间(&amp;D)...</translation>
    </message>
    <message>
        <source>Adjust From &amp;Internet</source>
        <translation>从互联网校时(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;New Alarm...</source>
        <translation>新建闹钟(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Calendar...</source>
        <translation>日历(&amp;C)...</translation>
    </message>
    <message>
        <source>Set &amp;User Clock...</source>
        <translation>设置世界时钟(&amp;U)...</translation>
    </message>
    <message>
        <source>Start at &amp;Login</source>
        <translation>登录时启动(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>帮助内容(&amp;C)</translation>
    </message>
    <message>
        <source>Horavia &amp;Home Page</source>
        <translation>Horavia 主页(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Horavia...</source>
        <translation>关于 Horavia(&amp;A)...</translation>
    </message>
</context>
<context>
    <name>MissedAlarmsDialog</name>
    <message>
        <source>Missed Alarms</source>
        <translation>错过的闹钟</translation>
    </message>
    <message>
        <source>These alarms came due while Horavia could not ring them:</source>
        <translation>以下闹钟到期时 Horavia 无法响铃：</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>到期时间</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>NextAlarm</name>
    <message>
        <source>Next alarm: %1 %2</source>
        <comment>weekday, time</comment>
        <translation>下一个闹钟：%1 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the next alarm, its message</comment>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>SetUserClockDialog</name>
    <message>
        <source> Set User Clock ( Select City From list )</source>
        <translation> 设置世界时钟（从列表中选择城市）</translation>
    </message>
    <message>
        <source>Clock &amp;1</source>
        <translation>时钟 &amp;1</translation>
    </message>
    <message>
        <source>Clock &amp;2</source>
        <translation>时钟 &amp;2</translation>
    </message>
    <message>
        <source>Clock &amp;3</source>
        <translation>时钟 &amp;3</translation>
    </message>
    <message>
        <source>Clock &amp;4</source>
        <translation>时钟 &amp;4</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>默认值(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings file %1 cannot be read</source>
        <translation>无法读取设置文件 %1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
</context>
<context>
    <name>ShutdownCountdown</name>
    <message>
        <source> Shut Down</source>
        <translation> 关机</translation>
    </message>
    <message>
        <source>The computer will shut down in 60 seconds.</source>
        <translation>计算机将在 60 秒后关机。</translation>
    </message>
    <message>
        <source>Shutting down...</source>
        <translation>正在关机...</translation>
    </message>
    <message>
        <source>The computer was not shut down: you are not allowed to switch it off.</source>
        <translation>计算机未关机：您无权关闭它。</translation>
    </message>
    <message>
        <source>The computer was not shut down: the system&apos;s power service is not there.</source>
        <translation>计算机未关机：系统的电源服务不存在。</translation>
    </message>
    <message>
        <source>The computer was not shut down.</source>
        <translation>计算机未关机。</translation>
    </message>
    <message>
        <source>The computer was not shut down: %1</source>
        <translation>计算机未关机：%1</translation>
    </message>
    <message>
        <source>The computer will shut down in 1 second.</source>
        <translation>计算机将在 1 秒后关机。</translation>
    </message>
    <message numerus="yes">
        <source>The computer will shut down in %n seconds.</source>
        <translation>
            <numerusform>计算机将在 %n 秒后关机。</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>&amp;Shut Down Now</source>
        <translation>立即关机(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>StartAtLoginOffer</name>
    <message>
        <source>Alarms ring only while Horavia runs. Start it at login?</source>
        <translation>只有在 Horavia 运行时闹钟才会响起。要在登录时启动它吗？</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>Local time, four world clocks and alarms in the notification area.</source>
        <translation>在通知区域显示本地时间、四个世界时钟和闹钟。</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>显示命令行选项的帮助。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>显示版本信息。</translation>
    </message>
    <message>
        <source>Starts hidden in the notification area (shown where there is none).</source>
        <translation>启动时隐藏在通知区域中（没有通知区域时则显示窗口）。</translation>
    </message>
    <message>
        <source>horavia: %1
Try &apos;horavia --help&apos; for more information.
</source>
        <translation>horavia：%1
请尝试执行“horavia --help”来获取更多信息。
</translation>
    </message>
    <message>
        <source>horavia: unexpected argument &apos;%1&apos;
Try &apos;horavia --help&apos; for more information.
</source>
        <translation>horavia：意外的参数“%1”
请尝试执行“horavia --help”来获取更多信息。
</translation>
    </message>
</context>
<context>
    <name>SystemBusCall</name>
    <message>
        <source>no connection to the system bus</source>
        <translation>未连接到系统总线</translation>
    </message>
</context>
<context>
    <name>TimeSync</name>
    <message>
        <source>The clock agrees with the time server</source>
        <translation>时钟与时间服务器一致</translation>
    </message>
    <message>
        <source>The clock is %1 ahead of the time server</source>
        <translation>时钟比时间服务器快 %1</translation>
    </message>
    <message>
        <source>The clock is %1 behind the time server</source>
        <translation>时钟比时间服务器慢 %1</translation>
    </message>
    <message>
        <source>%1; automatic time synchronisation keeps it right</source>
        <translation>%1；自动时间同步会保持其准确</translation>
    </message>
    <message>
        <source>%1; automatic time synchronisation is on, so it was not set</source>
        <translation>%1；自动时间同步已开启，因此未设置时钟</translation>
    </message>
    <message>
        <source>Could not set the clock: the system&apos;s time service is not there</source>
        <translation>无法设置时钟：系统的时间服务不存在</translation>
    </message>
    <message>
        <source>Could not set the clock</source>
        <translation>无法设置时钟</translation>
    </message>
    <message>
        <source>Could not set the clock: %1</source>
        <translation>无法设置时钟：%1</translation>
    </message>
    <message>
        <source>The time server %1 was not found; check its name and the network</source>
        <translation>找不到时间服务器 %1；请检查其名称和网络</translation>
    </message>
    <message>
        <source>The time server %1 refused the connection</source>
        <translation>时间服务器 %1 拒绝了连接</translation>
    </message>
    <message>
        <source>No network route to the time server %1</source>
        <translation>没有到时间服务器 %1 的网络路由</translation>
    </message>
    <message>
        <source>Still asking %1 for the time...</source>
        <translation>仍在向 %1 查询时间...</translation>
    </message>
    <message>
        <source>Still setting the clock; the system may be waiting for your password</source>
        <translation>仍在设置时钟；系统可能正在等待您输入密码</translation>
    </message>
    <message>
        <source>Waiting for your answer about setting the clock</source>
        <translation>正在等待您确认是否设置时钟</translation>
    </message>
    <message>
        <source>The time server &quot;%1&quot; named in the settings is not valid</source>
        <translation>设置中指定的时间服务器“%1”无效</translation>
    </message>
    <message>
        <source>Asking %1 for the time...</source>
        <translation>正在向 %1 查询时间...</translation>
    </message>
    <message>
        <source>No answer from the time server</source>
        <translation>时间服务器没有应答</translation>
    </message>
    <message>
        <source>The time server&apos;s answer was not usable</source>
        <translation>时间服务器的应答无法使用</translation>
    </message>
    <message>
        <source>Set the Clock</source>
        <translation>设置时钟</translation>
    </message>
    <message>
        <source>The time server %1 gives %2.

Setting the clock to it moves it by %3. Set the clock?</source>
        <translation>时间服务器 %1 给出的时间为 %2。

按此设置时钟将使其调整 %3。要设置时钟吗？</translation>
    </message>
    <message>
        <source>The clock was not set</source>
        <translation>时钟未设置</translation>
    </message>
    <message>
        <source>Setting the clock; the system may ask for your password...</source>
        <translation>正在设置时钟；系统可能会要求输入密码...</translation>
    </message>
    <message>
        <source>Clock adjusted by %1 from %2</source>
        <translation>已根据 %2 将时钟调整 %1</translation>
    </message>
    <message>
        <source>Could not set the clock: no permission</source>
        <translation>无法设置时钟：没有权限</translation>
    </message>
    <message>
        <source>The clock was not set: the password prompt was cancelled</source>
        <translation>时钟未设置：密码提示已被取消</translation>
    </message>
    <message>
        <source>Could not set the clock: automatic time synchronisation is on</source>
        <translation>无法设置时钟：自动时间同步已开启</translation>
    </message>
</context>
<context>
    <name>TimeTipWindow</name>
    <message>
        <source>Horavia Tips</source>
        <translation>Horavia 提示</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Restore</source>
        <translation>还原(&amp;R)</translation>
    </message>
    <message>
        <source>A&amp;djust Date/Time...</source>
        <translation>调整日期/时间(&amp;D)...</translation>
    </message>
    <message>
        <source>Adjust From &amp;Internet</source>
        <translation>从互联网校时(&amp;I)</translation>
    </message>
    <message>
        <source>Alarm &amp;Timer</source>
        <translation>闹钟(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Calendar...</source>
        <translation>日历(&amp;C)...</translation>
    </message>
    <message>
        <source>Set &amp;User Clock...</source>
        <translation>设置世界时钟(&amp;U)...</translation>
    </message>
    <message>
        <source>Start at &amp;Login</source>
        <translation>登录时启动(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>帮助内容(&amp;C)</translation>
    </message>
    <message>
        <source>Horavia Home &amp;Page</source>
        <translation>Horavia 主页(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;About Horavia...</source>
        <translation>关于 Horavia(&amp;A)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
</context>
</TS>
