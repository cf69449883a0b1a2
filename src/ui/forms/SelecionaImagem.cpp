#include "ui/forms/SelecionaImagem.h"

#include "core/util/ProcessaImagem.h"
#include "platform/rtl/Exception.h"
#include "platform/widgets/Desktop.h"
#include "ui/forms/Mensagens.h"

#include <QFrame>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <cmath>

namespace kelpo::ui {

namespace {

const QString kFiltro = QStringLiteral("Imagens (*.gif *.jpg *.jpeg *.bmp *.png)");

QString escolherArquivo(QWidget* pai) {
  return widgets::OpenFileName(QStringLiteral("Selecionar"), kFiltro, {}, pai);
}

}  // namespace

TSelecaoImagem::TSelecaoImagem(QSize selecao, QWidget* parent) : TFormModelo(parent), selecao_(selecao) {
  setObjectName(QStringLiteral("SelecaoImagem"));
  SetCaption(QStringLiteral("Selecionar"));
  ControleAcesso1->ControlaAcesso = false;
  setMinimumSize(200, 220);
  const QString dica = QStringLiteral(
      "Utilize o quadro de seleção para recortar a imagem ajustando suas bordas conforme preferência. "
      "Pressione o "
      "botão \"Usar Original\" caso não queira alterar a imagem.");
  lbTop = widgets::makeControl<QLabel>(QStringLiteral("lbTop"), client(), dica);
  lbTop->setWordWrap(true);
  lbTop->setFixedHeight(63);
  imgFundo = widgets::makeControl<QLabel>(QStringLiteral("imgFundo"), client());
  imgFundo->setScaledContents(true);
  pnlSelecao = widgets::makeControl<QFrame>(QStringLiteral("pnlSelecao"), client());
  pnlSelecao->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  pnlSelecao->setLineWidth(3);
  pnlSelecao->setToolTip(dica);
  pnlSelecao->installEventFilter(this);
  pnlSelecao->setMouseTracking(true);  // the cursor shows what a press in each zone does
  btnSalvar->setText(QStringLiteral("&Procurar"));
  btnCancelar->setText(QStringLiteral("&Sair"));
  btnSelecao = widgets::makeControl<TImageButton>(QStringLiteral("btnSelecao"), Shape3,
                                                  QStringLiteral("Usar S&eleção"));
  btnOriginal = widgets::makeControl<TImageButton>(QStringLiteral("btnOriginal"), Shape3,
                                                   QStringLiteral("Usar &Original"));
  addBotao(btnSelecao, btnSalvar);
  addBotao(btnOriginal, btnSalvar);
  connect(btnSelecao, &TImageButton::acionado, this, [this] { usarSelecao(); });
  connect(btnOriginal, &TImageButton::acionado, this, [this] {
    imgRetorno = original_;
    SetModalResult(widgets::mrOk);
  });
}

bool TSelecaoImagem::carregar(const QString& arquivo) {
  QImageReader leitor(arquivo);
  QImage img = leitor.read();
  if (img.isNull())
    throw rtl::Exception(
        QStringLiteral("Não foi possível ler a imagem %1: %2").arg(arquivo, leitor.errorString()));
  original_ = img;
  const QScreen* tela = QGuiApplication::primaryScreen();
  exibido_ =
      core::tamanhoExibicao(img.size(), tela ? tela->availableSize() : QSize(1366, 768), minimumSize());
  imgFundo->setPixmap(QPixmap::fromImage(img));
  imgFundo->setGeometry(0, lbTop->height(), exibido_.width(), exibido_.height());
  lbTop->setGeometry(0, 0, exibido_.width(), 63);
  client()->setMinimumSize(exibido_.width(), lbTop->height() + exibido_.height());
  resize(exibido_.width(), lbTop->height() + exibido_.height() + Shape3->height() + 10);
  pnlSelecao->resize(std::min(selecao_.width(), exibido_.width()),
                     std::min(selecao_.height(), exibido_.height()));
  pnlSelecao->move(exibido_.width() / 2 - pnlSelecao->width() / 2,
                   lbTop->height() + exibido_.height() / 2 - pnlSelecao->height() / 2);
  pnlSelecao->raise();
  return true;
}

void TSelecaoImagem::usarSelecao() {
  const QRect r = core::recorteSelecao(pnlSelecao->geometry(), lbTop->height(), original_.size(), exibido_);
  imgRetorno = original_.copy(r);
  SetModalResult(widgets::mrOk);
}

void TSelecaoImagem::btnSalvarClick() {
  const QString arquivo = escolherArquivo(this);
  if (!arquivo.isEmpty() && core::extensaoImagemAceita(arquivo)) carregar(arquivo);
}

void TSelecaoImagem::manterDentro() {
  QRect g = pnlSelecao->geometry();
  const QRect area(0, lbTop->height(), exibido_.width(), exibido_.height());
  if (g.width() > area.width()) g.setWidth(area.width());
  if (g.height() > area.height()) g.setHeight(area.height());
  if (g.left() < area.left()) g.moveLeft(area.left());
  if (g.top() < area.top()) g.moveTop(area.top());
  if (g.right() > area.right()) g.moveRight(area.right());
  if (g.bottom() > area.bottom()) g.moveBottom(area.bottom());
  pnlSelecao->setGeometry(g);
}

bool TSelecaoImagem::eventFilter(QObject* watched, QEvent* event) {
  if (watched != pnlSelecao) return TFormModelo::eventFilter(watched, event);
  auto* m = static_cast<QMouseEvent*>(event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      arrasto_ = core::zonaQuadro(m->position().toPoint(), pnlSelecao->size());
      arrasteInicio_ = m->globalPosition().toPoint();
      quadroInicio_ = pnlSelecao->geometry();
      return true;
    case QEvent::MouseMove: {
      if (!arrasto_) {
        static constexpr Qt::CursorShape kCursores[] = {
            Qt::ArrowCursor,   Qt::SizeBDiagCursor, Qt::SizeVerCursor, Qt::SizeFDiagCursor,
            Qt::SizeHorCursor, Qt::SizeAllCursor,   Qt::SizeHorCursor, Qt::SizeAllCursor,
            Qt::SizeVerCursor, Qt::SizeBDiagCursor};
        pnlSelecao->setCursor(kCursores[core::zonaQuadro(m->position().toPoint(), pnlSelecao->size())]);
        return false;
      }
      const QPoint d = m->globalPosition().toPoint() - arrasteInicio_;
      const double razao = double(selecao_.width()) / selecao_.height();
      pnlSelecao->setGeometry(core::redimensionarQuadro(arrasto_, quadroInicio_, d, razao, exibido_));
      manterDentro();
      return true;
    }
    case QEvent::MouseButtonRelease:
      arrasto_ = 0;
      return true;
    default:
      return false;
  }
}

QByteArray TSelecaoImagem::Load(int largura, int altura) {
  const QString arquivo = escolherArquivo(nullptr);
  if (arquivo.isEmpty()) return {};
  if (!core::extensaoImagemAceita(arquivo)) {
    msgAviso(QStringLiteral("Arquivo não suportado"));
    return {};
  }
  auto dialogo = widgets::Form::create<TSelecaoImagem>(QSize(largura + 3, altura + 3));
  dialogo->carregar(arquivo);
  dialogo->ShowModal();
  if (dialogo->resultado().isNull()) return {};
  return core::ConvertToJPG(dialogo->resultado(), largura + 3, altura + 3);
}

}  // namespace kelpo::ui
