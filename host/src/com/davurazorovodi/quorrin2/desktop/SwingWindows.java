package com.davurazorovodi.quorrin2.desktop;

import java.awt.BorderLayout;
import java.awt.Color;
import java.awt.Desktop;
import java.awt.Dimension;
import java.awt.FlowLayout;
import java.awt.Image;
import java.awt.Rectangle;
import java.awt.event.KeyEvent;
import java.awt.event.WindowAdapter;
import java.awt.event.WindowEvent;
import java.io.File;
import java.io.IOException;
import java.net.URI;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.List;
import javax.imageio.ImageIO;
import javax.swing.BorderFactory;
import javax.swing.ImageIcon;
import javax.swing.JButton;
import javax.swing.JComponent;
import javax.swing.JDialog;
import javax.swing.JFileChooser;
import javax.swing.JLabel;
import javax.swing.JOptionPane;
import javax.swing.JPanel;
import javax.swing.JScrollPane;
import javax.swing.JTable;
import javax.swing.JWindow;
import javax.swing.KeyStroke;
import javax.swing.Timer;
import javax.swing.table.DefaultTableModel;

/** The host's windows. Only Swing's thread comes here. */
final class SwingWindows {
    private static final int MARGIN = 16;
    private static final int SHORT_TOAST_MILLIS = 2000;
    private static final int LONG_TOAST_MILLIS = 3500;
    private static final int PREVIEW_WIDTH = 480;
    private static final Dimension TABLE_SIZE = new Dimension(560, 400);

    private final Texts texts;

    // Of each of these, a newer window takes the older one's place.
    private JWindow toast;
    private Dialog quitQuestion;
    private Dialog table;

    SwingWindows(Texts texts) {
        this.texts = texts;
    }

    void toast(String text, boolean lengthy) {
        JLabel label = new JLabel();
        label.putClientProperty("html.disable", true);
        label.setText(text);
        label.setOpaque(true);
        label.setBackground(Color.DARK_GRAY);
        label.setForeground(Color.WHITE);
        label.setBorder(BorderFactory.createEmptyBorder(MARGIN / 2, MARGIN, MARGIN / 2, MARGIN));

        if (toast != null) {
            toast.dispose();
        }
        JWindow window = new JWindow();
        window.add(label);
        window.setAlwaysOnTop(true);
        window.pack();
        Rectangle screen = window.getGraphicsConfiguration().getBounds();
        window.setLocation(screen.x + (screen.width - window.getWidth()) / 2,
                           screen.y + screen.height * 3 / 4);
        window.setVisible(true);
        toast = window;

        Timer timer =
            new Timer(lengthy ? LONG_TOAST_MILLIS : SHORT_TOAST_MILLIS, due -> window.dispose());
        timer.setRepeats(false);
        timer.start();
    }

    void confirmQuit(Runnable confirmed) {
        close(quitQuestion);
        quitQuestion = new Dialog(texts.host("title"), new JLabel(texts.host("quit.question")));
        quitQuestion.addButton("quit.yes", confirmed);
        quitQuestion.open("quit.no", () -> {});
    }

    void offerToSave(Path picture) {
        Image image;
        try {
            image = ImageIO.read(picture.toFile());
        } catch (IOException e) {
            image = null;
        }
        if (image == null) {
            toast(texts.host("share.missing"), true);
            return;
        }

        Image preview = image.getScaledInstance(PREVIEW_WIDTH, -1, Image.SCALE_SMOOTH);
        Dialog dialog = new Dialog(texts.host("share.title"), new JLabel(new ImageIcon(preview)));
        dialog.addButton("share.save", () -> saveCopy(picture));
        dialog.open("cancel", () -> {});
    }

    void showTable(String title, List<String> headings, List<List<String>> rows) {
        DefaultTableModel model = new DefaultTableModel(headings.toArray(), 0);
        rows.forEach(row -> model.addRow(row.toArray()));
        JTable view = new JTable(model);
        view.setEnabled(false);
        view.setRowHeight(view.getRowHeight() + MARGIN / 2);
        view.getColumnModel().getColumn(0).setPreferredWidth(TABLE_SIZE.width / 2);
        view.setPreferredScrollableViewportSize(TABLE_SIZE);

        close(table);
        table = new Dialog(title, new JScrollPane(view));
        table.open("close", () -> {});
    }

    void browse(URI address) {
        try {
            Desktop.getDesktop().browse(address);
        } catch (IOException | UnsupportedOperationException noBrowser) {
            toast(address.toString(), true);
        }
    }

    private void saveCopy(Path picture) {
        JFileChooser chooser = new JFileChooser();
        chooser.setSelectedFile(new File("quorrin2-score.png"));
        if (chooser.showSaveDialog(null) != JFileChooser.APPROVE_OPTION) {
            return;
        }
        File target = chooser.getSelectedFile();
        if (target.exists() && !mayReplace(target)) {
            return;
        }
        try {
            Files.copy(picture, target.toPath(), StandardCopyOption.REPLACE_EXISTING);
            toast(texts.host("share.saved", target), true);
        } catch (IOException e) {
            toast(texts.host("share.failed", target), true);
        }
    }

    private boolean mayReplace(File file) {
        return JOptionPane.showConfirmDialog(null, texts.host("share.replace", file.getName()),
                                             texts.host("share.title"), JOptionPane.YES_NO_OPTION)
            == JOptionPane.YES_OPTION;
    }

    private static void close(Dialog dialog) {
        if (dialog != null) {
            dialog.answer(() -> {});
        }
    }

    /** Some content over a row of buttons, which gives one answer and closes. */
    private final class Dialog {
        private final JDialog window = new JDialog();
        private final JPanel buttons = new JPanel(new FlowLayout(FlowLayout.RIGHT));
        private boolean answered;

        Dialog(String title, JComponent content) {
            JPanel panel = new JPanel(new BorderLayout(0, MARGIN));
            panel.setBorder(BorderFactory.createEmptyBorder(MARGIN, MARGIN, MARGIN / 2, MARGIN));
            panel.add(content);
            panel.add(buttons, BorderLayout.SOUTH);
            window.setTitle(title);
            window.setContentPane(panel);
            // The game's window is not Swing's, so it cannot own a dialog.
            window.setAlwaysOnTop(true);
        }

        void addButton(String key, Runnable action) {
            JButton button = new JButton(texts.host(key));
            button.addActionListener(click -> answer(action));
            buttons.add(button);
        }

        /** Adds the last button, which Escape and closing the window press too, and shows. */
        void open(String dismissKey, Runnable dismissed) {
            addButton(dismissKey, dismissed);
            window.getRootPane().registerKeyboardAction(
                key -> answer(dismissed), KeyStroke.getKeyStroke(KeyEvent.VK_ESCAPE, 0, true),
                JComponent.WHEN_IN_FOCUSED_WINDOW);
            window.addWindowListener(new WindowAdapter() {
                @Override
                public void windowClosing(WindowEvent event) {
                    answer(dismissed);
                }

                /** However else it closed, it gives an answer. */
                @Override
                public void windowClosed(WindowEvent event) {
                    answer(dismissed);
                }
            });
            window.pack();
            window.setLocationRelativeTo(null);
            window.setVisible(true);
        }

        void answer(Runnable action) {
            if (!answered) {
                answered = true;
                window.dispose();
                action.run();
            }
        }
    }
}
