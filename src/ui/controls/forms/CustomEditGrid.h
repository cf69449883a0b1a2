// Cell editors of the editing grids: a money cell is typed in a
// TMaskEditData, a payroll-event cell picked with the event frame. A link
// creates its editor on the grid when a cell is edited, moves the cell's
// text in and out, and destroys the editor when the user leaves it.
#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace kelpo::widgets {
class StringGrid;
}

namespace kelpo::ui {

class TFrameEvento;
class TMaskEditData;

// What the grid asks of a cell editor. The grid places the control and
// takes its value through OnEditExit before the link destroys it.
class TEditLink : public QObject {
  Q_OBJECT

 public:
  explicit TEditLink(QObject* parent = nullptr) : QObject(parent) {}

  virtual QWidget* GetEditControl() = 0;
  virtual void CreateEditor(QWidget* parent) { fParent = parent; }
  virtual void DestroyEditor() = 0;
  virtual void SetProperties() {}
  virtual void SetCellProps(const QColor& cor, const QFont& fonte) {
    fCor = cor;
    fFonte = fonte;
  }
  virtual QString GetEditorValue() = 0;
  virtual void SetEditorValue(const QString& texto) = 0;

  bool WantKeyLeftRight = false;
  bool WantKeyHomeEnd = false;
  // The grid's handling of the editor's exit (it takes the value).
  std::function<void(TEditLink*)> OnEditExit;

 protected:
  void EditExit();

  QWidget* fParent = nullptr;
  QColor fCor;
  QFont fFonte;
};

class TMaskEditDataEditLink : public TEditLink {
  Q_OBJECT

 public:
  explicit TMaskEditDataEditLink(QObject* parent = nullptr);
  ~TMaskEditDataEditLink() override;

  QWidget* GetEditControl() override;
  void CreateEditor(QWidget* parent) override;
  void DestroyEditor() override;
  void SetCellProps(const QColor& cor, const QFont& fonte) override;
  // The amount as plain text: no thousands separators, the decimals needed.
  QString GetEditorValue() override;
  // "1.234,56" -> 1234,56; an empty cell is 0; other text raises EConvertError.
  void SetEditorValue(const QString& texto) override;

  TMaskEditData* editor() const { return FEdit; }

 private:
  QPointer<TMaskEditData> FEdit;
};

class TFrameEventoEditLink : public TEditLink {
  Q_OBJECT

 public:
  explicit TFrameEventoEditLink(QObject* parent = nullptr);
  ~TFrameEventoEditLink() override;

  QWidget* GetEditControl() override;
  void CreateEditor(QWidget* parent) override;
  void DestroyEditor() override;
  void SetProperties() override;
  void SetCellProps(const QColor& cor, const QFont& fonte) override;
  // "code - name" of the picked event; empty without one.
  QString GetEditorValue() override;
  // Loads the event whose code is the cell's first four characters.
  void SetEditorValue(const QString& texto) override;
  // The filter of the next editor created.
  void setFiltro(const QString& filtro) { fFiltro = filtro; }

  TFrameEvento* editor() const { return FEdit; }

 private:
  QPointer<TFrameEvento> FEdit;
  QString fFiltro;
};

// Column `col` of `grid` edits its cells through `link` (not owned): the
// link's editor opens on the cell with its text and hands its value back
// when the grid takes it.
void ligarEditLink(widgets::StringGrid& grid, int col, TEditLink* link);

}  // namespace kelpo::ui
