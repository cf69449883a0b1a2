// Choosing a picture of a fixed size: the user picks a file, sees it with a
// selection frame of the asked proportions over it, moves or resizes the
// frame and takes the selected part or the whole picture, which comes back
// as a JPEG of the asked size plus three pixels each way.
#pragma once

#include "ui/forms/FrmModelo.h"

#include <QImage>

class QFrame;
class QLabel;

namespace kelpo::ui {

class TSelecaoImagem : public TFormModelo {
  Q_OBJECT

 public:
  explicit TSelecaoImagem(QSize selecao, QWidget* parent = nullptr);

  QLabel* lbTop;
  QLabel* imgFundo;
  QFrame* pnlSelecao;
  TImageButton* btnSelecao;
  TImageButton* btnOriginal;

  bool carregar(const QString& arquivo);
  const QImage& resultado() const { return imgRetorno; }
  QSize exibido() const { return exibido_; }
  void btnSalvarClick() override;  // "&Procurar"

  // The JPEG of the picture chosen, empty when none was.
  static QByteArray Load(int largura, int altura);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void usarSelecao();
  void manterDentro();

  QSize selecao_;
  QImage original_;
  QSize exibido_;
  QImage imgRetorno;
  QPoint arrasteInicio_;
  QRect quadroInicio_;
  int arrasto_ = 0;  // the frame zone a drag began in (keypad numbering), 0 none
};

}  // namespace kelpo::ui
