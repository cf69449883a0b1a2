// The eSocial status of the records of every list that sends them: icon
// index, description, detail and hint per status code, the texts of batch
// answers, and whether any layout version is active (without one every
// record shows the inactive-environment icon). One instance per process; a
// thread re-reads the version flag every five minutes on the shared
// background connection.
#pragma once

#include "ui/esocial/uBrennSpedStatus.h"

#include <QString>
#include <memory>

namespace kelpo::db {
class DataSet;
}

namespace kelpo::ui::esocial {

// Indexes of the eSocial image list.
enum TIconeESocial {
  icoIgnorado = 0,
  icoNaoValidado = 1,
  icoValidado = 2,
  icoRejeitado = 3,
  icoAguardando = 4,
  icoProcessadoErros = 5,
  icoProtocolado = 6,
  icoProcessado = 7,
  icoProcessadoAdvertencias = 8,
  icoErroServidor = 9,
  icoAmbienteInativo = 10,
  icoExcluido = 11,
  icoProcessadoDiferenca = 12,
  icoProcessadoAdvertenciasDiferenca = 13,
};

class TStatuseSocialThread;

class TStatuseSocial : public TBrennSpedStatusAbstract {
 public:
  static TStatuseSocial* GetInstance();
  static void ReleaseInstance();
  ~TStatuseSocial() override;

  void AfterCreate() override;
  void validarVersoesAtivas() override;
  QString GetStatusRegistroEnviado(int ACdResposta) const override;
  QString GetStatusRegistroProtocolado(int ACdResposta) const override;

  // The image to draw in a status cell; -1 for no image. ADif asks for the
  // contribution-difference variant of 15 and 16.
  int GetIconGrid(int AIdStatusESocial, bool ADif) const;
  int GetIconIndex(int AIdStatusESocial) const;  // -1 for an unknown code
  QString GetHintByIconStatus(int ACodigoStatus) const;
  QString GetHintByIconIndex(int AIconIdex) const;
  QString GetDescricaoByIconIndex(int AIconIdex) const;
  QString GetDetalheByIconIndex(int AIconIdex) const;
  // The status table's detail of an icon whether or not a version is active
  // (the legend lists them all); empty for an icon the table lacks.
  static QString detalheTabela(int icone);
  // Puts the record in edit mode, sets its esocial_status and posts it.
  static void setStatus(db::DataSet& dataset, int status);

 private:
  TStatuseSocial();
  std::unique_ptr<TStatuseSocialThread> fThread;
};

}  // namespace kelpo::ui::esocial
