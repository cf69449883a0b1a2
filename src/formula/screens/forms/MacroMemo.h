// The formula editor: a plain-text editor with the language's colours, the
// completion of the two table functions with their parameter hints, and a
// text without trailing blanks.
#pragma once

#include <QPlainTextEdit>
#include <QSyntaxHighlighter>

class QCompleter;

namespace kelpo::formula {

// Comments, numbers, keywords, quoted texts and delimiters of the language.
class TKelpoSyntaxStyler : public QSyntaxHighlighter {
  Q_OBJECT

 public:
  explicit TKelpoSyntaxStyler(QTextDocument* document);
  static QString nome() { return QStringLiteral("Kelpo"); }

 protected:
  void highlightBlock(const QString& text) override;
};

class TMacroMemo : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TMacroMemo(QWidget* parent = nullptr);

  // Trims the trailing blanks of every line in the editor, then answers the
  // lines joined by carriage return and line feed.
  QString Text();
  void setText(const QString& texto);
  // Puts the caret, without selection, at a 1-based position of Text() plus
  // the carriage return the check appends.
  void posicionarCursor(int posicao);
  // The hint of the function whose name precedes the caret, empty when none.
  QString dicaParametros() const;
  QCompleter* completer() const { return completer_; }
  static const QStringList& palavrasCompletadas();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void inserirCompletado(const QString& palavra);

  TKelpoSyntaxStyler* styler_;
  QCompleter* completer_;
};

}  // namespace kelpo::formula
