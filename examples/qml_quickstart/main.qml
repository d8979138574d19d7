import QtQuick
import QtQuick.Window
import Zevo

Window {
    id: window
    width: 720
    height: 480
    visible: true
    title: "Zevo chart in Qt Quick"

    property int samples: 0

    Chart {
        id: chart
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: status.top }
        caption: "Live signal: " + window.samples + " samples"
        mouseAction: "maPan"   // drag to pan; the wheel zooms
        wheelZoom: true
        xMin: 0; xMax: 10; yMin: -1.5; yMax: 1.5

        property int trace: -1
        Component.onCompleted: trace = addSeries([], [], "steelblue")
    }

    // 20 samples a second; the x axis follows the newest one.
    Timer {
        interval: 50; running: true; repeat: true
        onTriggered: {
            const t = window.samples / 20
            chart.appendToSeries(chart.trace, t, Math.sin(2 * t) * Math.exp(-0.03 * t) + 0.1 * Math.sin(17 * t))
            window.samples++
            if (t > chart.xMax)
                chart.setRange(1, t - (chart.xMax - chart.xMin), t, chart.yMin, chart.yMax)
        }
    }

    Text {
        id: status
        anchors { left: parent.left; bottom: parent.bottom; margins: 6 }
        text: "x from " + chart.xMin.toFixed(2) + " to " + chart.xMax.toFixed(2) +
              ", y from " + chart.yMin.toFixed(2) + " to " + chart.yMax.toFixed(2)
    }
}
