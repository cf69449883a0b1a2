#include "formula/screens/forms/MacroMemo.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QStringListModel>
#include <QTextBlock>
#include <QToolTip>

namespace kelpo::formula {

namespace {

struct Dica {
  const char* funcao;
  const char* texto;
};
constexpr Dica kDicas[] = {
    {"dadoTabela",
     "dadoTabela( tabela: string, campoChave: string, campoRetorno: string, valorChave: string ): string;"},
    {"dadoConsulta",
     "dadoConsulta( tabela: string, campoChave: string, campoRetorno: string, valorChave: string ): string;"},
};

QTextCharFormat formato(const QColor& cor, bool negrito = false, bool italico = false) {
  QTextCharFormat f;
  f.setForeground(cor);
  if (negrito) f.setFontWeight(QFont::Bold);
  f.setFontItalic(italico);
  return f;
}

}  // namespace

TKelpoSyntaxStyler::TKelpoSyntaxStyler(QTextDocument* document) : QSyntaxHighlighter(document) {
  setObjectName(nome());
}

void TKelpoSyntaxStyler::highlightBlock(const QString& text) {
  static const QRegularExpression delimitadores(QStringLiteral(R"([ ,;:.(){}\[\]=+\-*\\/^%<>#])"));
  static const QRegularExpression numeros(QStringLiteral(R"(\b\d+(\.\d+)?\b)"));
  static const QRegularExpression palavras(
      QStringLiteral(R"(\b(RESULTADO|FALSO|VERDADEIRO|SE|SENAO|FIMSE|PERCORRA|FIMPERCORRA|OU|E)\b)"),
      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression textos(QStringLiteral(R"('[^']*'?|"[^"]*"?)"));
  auto aplicar = [&](const QRegularExpression& re, const QTextCharFormat& f) {
    for (auto it = re.globalMatch(text); it.hasNext();) {
      const auto m = it.next();
      setFormat(int(m.capturedStart()), int(m.capturedLength()), f);
    }
  };
  aplicar(delimitadores, formato(Qt::red));
  aplicar(numeros, formato(Qt::magenta, true));
  aplicar(palavras, formato(Qt::darkGreen, true));
  aplicar(textos, formato(Qt::blue));
  // A line comment runs to the end of the line, outside quoted text.
  const qsizetype comentario = text.indexOf(QStringLiteral("//"));
  if (comentario >= 0 && format(int(comentario)).foreground().color() != QColor(Qt::blue))
    setFormat(int(comentario), int(text.size() - comentario), formato(QColor(0, 0, 128), false, true));
}

const QStringList& TMacroMemo::palavrasCompletadas() {
  static const QStringList palavras{QStringLiteral("dadoTabela"), QStringLiteral("dadoConsulta")};
  return palavras;
}

TMacroMemo::TMacroMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setTabChangesFocus(true);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  styler_ = new TKelpoSyntaxStyler(document());
  completer_ = new QCompleter(palavrasCompletadas(), this);
  completer_->setCaseSensitivity(Qt::CaseInsensitive);
  completer_->setWidget(this);
  completer_->setCompletionMode(QCompleter::PopupCompletion);
  connect(completer_, qOverload<const QString&>(&QCompleter::activated), this,
          [this](const QString& palavra) { inserirCompletado(palavra); });
}

QString TMacroMemo::Text() {
  QStringList linhas = toPlainText().split(u'\n');
  bool mudou = false;
  for (QString& linha : linhas) {
    qsizetype fim = linha.size();
    while (fim > 0 && linha.at(fim - 1).isSpace()) --fim;
    if (fim != linha.size()) {
      linha.truncate(fim);
      mudou = true;
    }
  }
  if (mudou) setPlainText(linhas.join(u'\n'));
  return linhas.join(QStringLiteral("\r\n"));
}

void TMacroMemo::setText(const QString& texto) {
  QString t = texto;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  setPlainText(t);
}

void TMacroMemo::posicionarCursor(int posicao) {
  // The checked text carries "\r\n" where the editor holds one character.
  const QString texto = toPlainText().replace(u'\n', QStringLiteral("\r\n")) + u'\r';
  int destino = 0;
  for (int i = 0; i < posicao - 1 && i < texto.size(); ++i)
    if (texto.at(i) != u'\r') ++destino;
  QTextCursor c = textCursor();
  c.setPosition(std::min(destino, int(document()->characterCount() - 1)));
  setTextCursor(c);
}

QString TMacroMemo::dicaParametros() const {
  const QString antes = textCursor().block().text().left(textCursor().positionInBlock());
  static const QRegularExpression funcao(QStringLiteral(R"((\w+)\s*\(\s*$)"));
  const auto m = funcao.match(antes);
  if (!m.hasMatch()) return {};
  for (const Dica& d : kDicas)
    if (m.captured(1).compare(QLatin1String(d.funcao), Qt::CaseInsensitive) == 0)
      return QString::fromUtf8(d.texto);
  return {};
}

void TMacroMemo::inserirCompletado(const QString& palavra) {
  QTextCursor c = textCursor();
  c.movePosition(QTextCursor::StartOfWord, QTextCursor::KeepAnchor);
  c.insertText(palavra);
  setTextCursor(c);
}

void TMacroMemo::keyPressEvent(QKeyEvent* event) {
  if (completer_->popup()->isVisible() &&
      (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape)) {
    event->ignore();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
  const QString digitado = event->text();
  if (digitado == QStringLiteral("(") || digitado == QStringLiteral(".")) {
    // After "(" the parameters of the function are shown below the code;
    // after "." and while typing a word, the completion.
    if (const QString dica = dicaParametros(); !dica.isEmpty()) {
      QToolTip::showText(mapToGlobal(cursorRect().bottomLeft()), dica, this);
      return;
    }
    completer_->setCompletionPrefix(QString());
    completer_->complete(cursorRect());
    return;
  }
  if (completer_->popup()->isVisible()) {
    QTextCursor c = textCursor();
    c.select(QTextCursor::WordUnderCursor);
    completer_->setCompletionPrefix(c.selectedText());
  }
}

void TMacroMemo::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  menu.addAction(QStringLiteral("Desfazer"), this, &QPlainTextEdit::undo)
      ->setEnabled(document()->isUndoAvailable());
  menu.addAction(QStringLiteral("Refazer"), this, &QPlainTextEdit::redo)
      ->setEnabled(document()->isRedoAvailable());
  menu.addSeparator();
  menu.addAction(QStringLiteral("Copiar"), this, &QPlainTextEdit::copy);
  menu.addAction(QStringLiteral("Recortar"), this, &QPlainTextEdit::cut)->setEnabled(!isReadOnly());
  menu.addAction(QStringLiteral("Colar"), this, &QPlainTextEdit::paste)->setEnabled(!isReadOnly());
  menu.addAction(QStringLiteral("Excluir"), this, [this] { textCursor().removeSelectedText(); })
      ->setEnabled(!isReadOnly());
  menu.addSeparator();
  menu.addAction(QStringLiteral("Selecionar tudo"), this, &QPlainTextEdit::selectAll);
  menu.exec(event->globalPos());
}

}  // namespace kelpo::formula
